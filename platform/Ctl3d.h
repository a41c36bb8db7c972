#pragma once

// The 3-D control look. Registration is counted per program instance; while
// registered, the application's dialogs and controls get the 3-D style.
using HINSTANCE = void*;

HINSTANCE GetProgramInstance();
bool Ctl3dRegister(HINSTANCE instance);
bool Ctl3dAutoSubclass(HINSTANCE instance);
bool Ctl3dColorChange();
bool Ctl3dUnregister(HINSTANCE instance);
bool Ctl3dIsRegistered();
