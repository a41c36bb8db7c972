/*
 * Runs the application with the given services installed, then puts the previous ones back.
 */
#include "app/Program.h"

#include "app/MyApp.h"
#include "platform/Ctl3d.h"
#include "platform/Services.h"

int RunStoikon(TServices& services, const TViewOverride& view) {
  TServices* previous = InstallServices(&services);
  int exitCode;
  {
    // The inner block destroys the application, whose destructor unregisters the 3-D look, while
    // these services are still installed.
    TMyApp application(view);
    HINSTANCE instance = GetProgramInstance();
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    Ctl3dColorChange();
    exitCode = application.Run();
  }
  InstallServices(previous);
  return exitCode;
}
