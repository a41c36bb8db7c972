/*
 * Carries out the program's service calls with Qt, mostly by handing them to helpers together with
 * the shared font set and widget map. Peers are made with that map, and modal calls look up their
 * owner's widget in it, then give the keyboard back to the owner's window. Drawings on the screen
 * go through the overlay, which stays until RepaintScreen clears it. Random numbers come from a
 * generator of this object's own, so SeedRandom must come before Rand where a chosen sequence is
 * wanted.
 */
#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/Dialog.h"
#include "platform/Peers.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessageLoop.h"
#include "platform/qt/QtPictureOutput.h"
#include "platform/qt/QtViewSettings.h"
#include "platform/qt/QtWindowAccessible.h"

// Measure and Overlay keep references to FontSet, so it must stay declared before them: it is then
// made first and destroyed last.
TQtServices::TQtServices() : Measure(FontSet), Overlay(FontSet) { InstallWindowAccessibility(); }

TQtServices::~TQtServices() = default;

std::unique_ptr<TWindowPeer> TQtServices::MakeWindowPeer(TWindow& window) {
  return MakeQtWindowPeer(window, Widgets, FontSet);
}

std::unique_ptr<TFramePeer> TQtServices::MakeFramePeer(TFrameWindow& frame) {
  return MakeQtFramePeer(frame, Widgets, FontSet);
}

std::unique_ptr<TControlBarPeer> TQtServices::MakeControlBarPeer(TControlBar& bar) {
  return MakeQtControlBarPeer(bar, Widgets, FontSet);
}

std::unique_ptr<TMessageLoopPeer> TQtServices::MakeMessageLoop() { return std::make_unique<TQtMessageLoop>(); }

// The classic raised and sunken look of 3-D controls.
void TQtServices::UseThreeDLook() {
  // setStyle gives null for a style this Qt does not have; Fusion is built into Qt.
  if (!QApplication::setStyle(QStringLiteral("Windows"))) QApplication::setStyle(QStringLiteral("Fusion"));
}

namespace {

// The clipboard's picture is twice the logical size, sharp on a projector.
constexpr double CopyScale = 2.0;

// A modal gives the keyboard back to its owner's window when it closes, as
// window managers do; without one (and on platforms without any) the
// program's window would be left inactive.
void ReactivateOwner(QWidget* owner) {
  if (owner && owner->window()->isVisible()) owner->window()->activateWindow();
}

}  // namespace

int TQtServices::MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) {
  QWidget* ownerWidget = WidgetOf(owner);
  int result = ShowQtMessageBox(ownerWidget, text, caption, type);
  ReactivateOwner(ownerWidget);
  return result;
}

int TQtServices::ExecuteDialog(TDialog& dialog) {
  QWidget* ownerWidget = WidgetOf(dialog.GetParent());
  int result = RunQtDialog(dialog, ownerWidget, FontSet);
  ReactivateOwner(ownerWidget);
  return result;
}

void TQtServices::MessageBeep(unsigned) { QApplication::beep(); }

bool TQtServices::WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long) {
  return Help.WinHelp(WidgetOf(owner), file, command);
}

std::unique_ptr<TDC> TQtServices::OpenWindowSurface(TWindow& window) { return window.OpenPictureSurface(); }

const TTextMeasure& TQtServices::TextMeasure() { return Measure; }

TViewSettings TQtServices::LoadViewSettings() { return LoadKeptViewSettings(); }

void TQtServices::SaveViewSettings(const TViewSettings& settings) { KeepViewSettings(settings); }

void TQtServices::CopyPicture(const TWindow& window) {
  // Not deleted here: the clipboard takes ownership in setMimeData.
  auto* data = new QMimeData;
  data->setImageData(PictureImage(window, CopyScale, FontSet));
  QByteArray svg = PictureSvg(window, FontSet);
  // The SVG goes beside the image under its own type, so the receiving program can pick either; an
  // empty one is not offered.
  if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
  QGuiApplication::clipboard()->setMimeData(data);
}

bool TQtServices::PrintPicture(TWindow& window) {
  QWidget* ownerWidget = WidgetOf(&window);
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, ownerWidget ? ownerWidget->window() : nullptr);
  bool accepted = dialog.exec() == QDialog::Accepted;
  // Done before the result is looked at, so a cancelled dialog gives the keyboard back too.
  ReactivateOwner(ownerWidget);
  if (!accepted) return false;
  // The dialog has by now stored the user's choices in printer.
  PrintPictureOn(window, printer, FontSet);
  return true;
}

std::unique_ptr<TDC> TQtServices::OpenScreenSurface() { return Overlay.OpenSurface(); }

// The windows now cover what was drawn onto the screen.
void TQtServices::RepaintScreen(const TRect&) {
  // The overlay goes first, as it stays on top of the windows about to be redrawn.
  Overlay.Clear();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // update() only queues the painting, which happens once events are handled again. The
    // rectangle passed in is not used: whole windows are redrawn.
    if (window->isVisible()) window->update();
  }
}

TSize TQtServices::ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return TSize{};
  return TSize{screen->size().width(), screen->size().height()};
}

long long TQtServices::Time() { return static_cast<long long>(std::time(nullptr)); }

// Blocks the thread, so no event is handled and nothing queued is painted meanwhile.
void TQtServices::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// The same seed gives the same sequence of Rand() results.
void TQtServices::SeedRandom(unsigned seed) { Generator.seed(seed); }

// The top 31 bits of the 32 the generator gives: uniform over 0..RAND_LIMIT.
int TQtServices::Rand() { return static_cast<int>(Generator() >> 1); }
