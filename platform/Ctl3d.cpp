#include "Ctl3d.h"

// There is one program instance; any fixed non-null handle names it.
HINSTANCE GetProgramInstance() {
  static char instance;
  return &instance;
}

bool Ctl3dRegister(HINSTANCE) { return true; }

bool Ctl3dAutoSubclass(HINSTANCE) { return true; }

bool Ctl3dColorChange() { return true; }

bool Ctl3dUnregister(HINSTANCE) { return true; }
