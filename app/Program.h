#pragma once

class TServices;

// The whole program on services: the application object between the 3-D
// look's start-up and shut-down calls, its start and its message loop.
// Returns the exit code.
int RunStoikon(TServices& services);
