#pragma once

#include "platform/Geometry.h"

class TPracticeWindow;

// A click while the gram formula mass is built: a tile adds its element's
// atomic mass; then the weight is judged against the substance's.
void ClickTile(TPracticeWindow& window, const TPoint& point);
