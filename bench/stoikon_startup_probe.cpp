// The program's own start on its real Qt services, for the start-up
// benchmark: the splash shows, but its hold passes at once, and the program
// ends as soon as the frame has first painted.

#include <QApplication>

#include "FirstPaint.h"
#include "app/MyApp.h"
#include "platform/Ctl3d.h"
#include "platform/Frame.h"
#include "platform/QtServices.h"
#include "platform/WindowPeer.h"

namespace {

// Every reading of the clock is a day on from the one before, so the splash
// hold is over at its first look at the clock.
class THurriedQtServices : public TQtServices {
 public:
  long long Time() override { return Now += 24 * 60 * 60; }

 private:
  long long Now = TQtServices::Time();
};

QWidget* FrameWidget() {
  TApplication* application = GetApplicationObject();
  return application ? PeerWidget(application->GetMainWindow()) : nullptr;
}

void EndProgram() {
  if (TApplication* application = GetApplicationObject()) application->QuitMessageLoop(0);
}

}  // namespace

// The start of app/main.cpp, on the hurried services.
int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  THurriedQtServices services;
  InstallServices(&services);
  ReportFirstPaint(FrameWidget, EndProgram);

  int exitCode;
  {
    TMyApp application;
    HINSTANCE instance = GetProgramInstance();
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    Ctl3dColorChange();
    exitCode = application.Run();
  }
  InstallServices(nullptr);
  return exitCode;
}
