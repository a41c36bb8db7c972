#include "Services.h"

#include <cstdlib>

namespace {
TServices* Installed = nullptr;
}  // namespace

TServices& Services() {
  if (!Installed) std::abort();  // the application or the test installs them first
  return *Installed;
}

TServices* InstallServices(TServices* services) {
  TServices* previous = Installed;
  Installed = services;
  return previous;
}
