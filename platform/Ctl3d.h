#pragma once

// The start-up and shut-down calls of the 3-D control look. Here the look
// itself comes from TApplication::EnableCtl3d, which has the services give
// every dialog the raised and sunken style; these calls keep the program's
// start-up and shut-down order and do nothing else. Each reports success.
using HINSTANCE = void*;

HINSTANCE GetProgramInstance();
bool Ctl3dRegister(HINSTANCE instance);
bool Ctl3dAutoSubclass(HINSTANCE instance);
bool Ctl3dColorChange();
bool Ctl3dUnregister(HINSTANCE instance);
