#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "Dialog.h"
#include "QtDC.h"
#include "QtDialogs.h"
#include "QtScreenOverlay.h"
#include "Services.h"
#include "WindowPeer.h"

namespace {

class TQtServices : public TServices {
 public:
  int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override {
    return ShowQtMessageBox(PeerWidget(owner), text, caption, type);
  }

  int ExecuteDialog(TDialog& dialog) override { return RunQtDialog(dialog, PeerWidget(dialog.GetParent())); }

  void MessageBeep(unsigned) override { QApplication::beep(); }

  bool WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long) override {
    return QtWinHelp(PeerWidget(owner), file, command);
  }

  std::unique_ptr<TDC> OpenWindowSurface(TWindow& window) override {
    if (TWindowPeer* peer = window.GetPeer()) return peer->OpenSurface();
    return MakeBlankSurface();
  }

  std::unique_ptr<TDC> OpenScreenSurface() override { return Screen.OpenSurface(); }

  // The windows now cover what was drawn onto the screen.
  void RepaintScreen(const TRect&) override {
    Screen.Clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->update();
    }
  }

  TSize ScreenSize() override {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return TSize{};
    return TSize{screen->size().width(), screen->size().height()};
  }

  long long Time() override { return static_cast<long long>(std::time(nullptr)); }

  void Sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  void SeedRandom(unsigned seed) override { Generator.seed(seed); }

  // The top 31 bits of the 32 the generator gives: uniform over 0..RAND_LIMIT.
  int Rand() override { return static_cast<int>(Generator() >> 1); }

 private:
  TQtScreenOverlay Screen;
  std::mt19937 Generator;
};

}  // namespace

std::unique_ptr<TServices> MakeQtServices() { return std::make_unique<TQtServices>(); }
