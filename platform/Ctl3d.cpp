#include "Ctl3d.h"

#include <map>

namespace {

// Registrations per program instance.
std::map<HINSTANCE, int> Registrations;

bool IsRegistered(HINSTANCE instance) {
  auto found = Registrations.find(instance);
  return found != Registrations.end() && found->second > 0;
}

}  // namespace

HINSTANCE GetProgramInstance() {
  static char instance;
  return &instance;
}

bool Ctl3dRegister(HINSTANCE instance) {
  ++Registrations[instance];
  return true;
}

bool Ctl3dAutoSubclass(HINSTANCE instance) { return IsRegistered(instance); }

bool Ctl3dColorChange() { return Ctl3dIsRegistered(); }

bool Ctl3dUnregister(HINSTANCE instance) {
  if (!IsRegistered(instance)) return false;
  if (--Registrations[instance] == 0) Registrations.erase(instance);
  return true;
}

bool Ctl3dIsRegistered() { return !Registrations.empty(); }
