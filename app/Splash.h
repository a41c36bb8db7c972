#pragma once

#include "platform/Geometry.h"

// Shows the title picture centred on the screen and holds it for about three
// seconds, taking no input meanwhile. Returns the screen rectangle it drew on.
TRect ShowSplash();
