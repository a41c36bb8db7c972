/*
 * Carries out the program's system requests with Qt and the standard library. Message boxes,
 * dialogs and help go to the Qt helpers after PeerWidget turns the owner window into its widget,
 * which is nullptr for an owner without a peer. Surfaces come from the window's peer or from the
 * screen overlay, which RepaintScreen clears again.
 */
#include "QtServices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <thread>

#include "Dialog.h"
#include "QtDC.h"
#include "QtDialogs.h"
#include "WindowPeer.h"

int TQtServices::MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) {
  return ShowQtMessageBox(PeerWidget(owner), text, caption, type);
}

int TQtServices::ExecuteDialog(TDialog& dialog) { return RunQtDialog(dialog, PeerWidget(dialog.GetParent())); }

void TQtServices::MessageBeep(unsigned) { QApplication::beep(); }

bool TQtServices::WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long) {
  return QtWinHelp(PeerWidget(owner), file, command);
}

std::unique_ptr<TDC> TQtServices::OpenWindowSurface(TWindow& window) {
  if (TWindowPeer* peer = window.GetPeer()) return peer->OpenSurface();
  return MakeBlankSurface();
}

std::unique_ptr<TDC> TQtServices::OpenScreenSurface() { return Screen.OpenSurface(); }

// The windows now cover what was drawn onto the screen.
void TQtServices::RepaintScreen(const TRect&) {
  // The overlay is emptied before the repaints are asked for; update() only schedules them, so
  // they happen once events are handled again.
  Screen.Clear();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->update();
  }
}

TSize TQtServices::ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return TSize{};
  return TSize{screen->size().width(), screen->size().height()};
}

long long TQtServices::Time() { return static_cast<long long>(std::time(nullptr)); }

void TQtServices::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Equal seeds replay the same Rand sequence; unseeded, the generator starts from its fixed default
// seed.
void TQtServices::SeedRandom(unsigned seed) { Generator.seed(seed); }

// The top 31 bits of the 32 the generator gives: uniform over 0..RAND_LIMIT.
int TQtServices::Rand() { return static_cast<int>(Generator() >> 1); }

std::unique_ptr<TServices> MakeQtServices() { return std::make_unique<TQtServices>(); }
