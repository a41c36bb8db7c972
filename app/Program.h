#pragma once

#include "platform/ViewSettings.h"

class TServices;

// The whole program on services: the application object between the 3-D
// look's start-up and shut-down calls, its start and its message loop, with
// the command line's view choices over the kept ones. Returns the exit code.
int RunStoikon(TServices& services, const TViewOverride& view = {});
