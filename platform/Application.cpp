#include "Application.h"

#include <QApplication>
#include <clocale>
#include <QEventLoop>
#include <QStyle>

#include "Frame.h"
#include "Window.h"

namespace {

TApplication* Running = nullptr;
// The loop of Run while it runs. Ending it rather than the Qt application
// leaves later event loops (a test's, say) working.
QEventLoop* MessageLoop = nullptr;

// The classic raised and sunken look of 3-D controls.
void UseThreeDStyle() {
  if (!qApp) return;
  if (!QApplication::setStyle(QStringLiteral("Windows"))) QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace

TApplication* GetApplicationObject() { return Running; }

TApplication::TApplication(const char* name) : Name(name), CmdShow(SW_SHOWNORMAL) {
  Running = this;
  // Qt takes the desktop's locale for the C library; numbers are read and
  // written with a decimal point whatever the desktop writes.
  std::setlocale(LC_NUMERIC, "C");
}

TApplication::~TApplication() {
  // The windows go while the application they may ask for still exists.
  MainWindow.reset();
  if (Running == this) Running = nullptr;
}

void TApplication::InitMainWindow() { SetMainWindow(new TFrameWindow(nullptr, Name.c_str())); }

void TApplication::InitInstance() {
  InitMainWindow();
  if (!MainWindow) return;
  MainWindow->Create();
  MainWindow->ShowWindow(CmdShow);
}

int TApplication::Run() {
  InitInstance();
  if (!MainWindow || MainWindow->IsClosed()) return 0;
  // Only the main window's closing ends the program, not that of a help viewer.
  QApplication::setQuitOnLastWindowClosed(false);
  QEventLoop loop;
  MessageLoop = &loop;
  int exitCode = loop.exec();
  MessageLoop = nullptr;
  return exitCode;
}

void TApplication::QuitMessageLoop(int exitCode) {
  if (MessageLoop) MessageLoop->exit(exitCode);
}

void TApplication::SetMainWindow(TFrameWindow* window) { MainWindow.reset(window); }

void TApplication::SetAccelerators(std::vector<TAccelerator> table) { Accelerators = std::move(table); }

unsigned TApplication::TranslateAccelerator(const TAccelerator& key) const {
  for (const TAccelerator& entry : Accelerators) {
    if (entry.Kind != key.Kind || entry.Key != key.Key || entry.Alt != key.Alt) continue;
    // A character already says whether Shift or Control was down.
    if (entry.Kind == TAccelerator::VirtualKey && (entry.Control != key.Control || entry.Shift != key.Shift))
      continue;
    return entry.Command;
  }
  return 0;
}

void TApplication::EnableCtl3d(bool enable) {
  if (enable) UseThreeDStyle();
}
