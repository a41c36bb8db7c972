#include <QApplication>

#include "app/MyApp.h"
#include "platform/Ctl3d.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  TQtServices services;
  InstallServices(&services);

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
