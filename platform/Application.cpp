#include "Application.h"

#include <clocale>

#include "Frame.h"
#include "Peers.h"
#include "Resources.h"
#include "Services.h"
#include "Window.h"

std::vector<TAccelerator> LoadAccelerators(const char* resourceName) { return LoadAcceleratorResource(resourceName); }

TApplication::TApplication(const char* name) : Name(name), CmdShow(SW_SHOWNORMAL) {
  // The toolkit takes the desktop's locale for the C library; numbers are
  // read and written with a decimal point whatever the desktop writes.
  std::setlocale(LC_NUMERIC, "C");
}

TApplication::~TApplication() {
  // The windows go while the application they may ask for still exists.
  MainWindow.reset();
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
  MessageLoop = Services().MakeMessageLoop();
  if (!MessageLoop) return 0;
  int exitCode = MessageLoop->Run();
  MessageLoop.reset();
  return exitCode;
}

void TApplication::QuitMessageLoop(int exitCode) {
  if (MessageLoop) MessageLoop->Quit(exitCode);
}

void TApplication::SetMainWindow(TFrameWindow* window) {
  MainWindow.reset(window);
  if (MainWindow) MainWindow->SetApplication(this);
}

void TApplication::SetAccelerators(std::vector<TAccelerator> table) { Accelerators = std::move(table); }

unsigned TApplication::TranslateAccelerator(const TAccelerator& key) const {
  for (const TAccelerator& entry : Accelerators) {
    if (entry.Kind != key.Kind || entry.Key != key.Key || entry.Alt != key.Alt || entry.Control != key.Control)
      continue;
    // A character already says whether Shift was down.
    if (entry.Kind == TAccelerator::VirtualKey && entry.Shift != key.Shift) continue;
    return entry.Command;
  }
  return 0;
}

void TApplication::EnableCtl3d(bool enable) {
  if (enable) Services().UseThreeDLook();
}
