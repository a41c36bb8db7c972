#pragma once

#include <array>

#include "platform/Geometry.h"
#include "practice/FactorCode.h"

// Where the clickable things of the Manual-mode screens are. A click counts
// only strictly inside a rectangle: a click on its edge line does not.

bool StrictlyInside(const TRect& rect, const TPoint& point);

inline constexpr int TileSize = 64;
// The element tile at position index 0 to 3 (positions 1 to 4 on screen).
TRect TileRect(int index);

struct TFactorBox {
  TRect Box;
  TFactorCode Factor;
};

inline constexpr int FactorBoxCount = 6;
// Top left, top middle, top right, bottom left, bottom middle, bottom right:
// the places the boxes have where their texts fit, as in English.
extern const TFactorBox FactorBoxes[FactorBoxCount];

// The boxes in three columns, left, middle and right, each at least as wide
// as its need: a column whose texts fit keeps its place, a wider one moves
// the columns right of it along.
using TFactorBoxes = std::array<TFactorBox, FactorBoxCount>;
inline constexpr int FactorColumnCount = 3;
TFactorBoxes FactorBoxesWidened(const std::array<int, FactorColumnCount>& needs);
inline int FactorColumn(int box) { return box % FactorColumnCount; }

// The factor whose box holds point, or RouteEnd when none does.
TFactorCode FactorAt(const TFactorBoxes& boxes, const TPoint& point);
