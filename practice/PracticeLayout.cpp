#include "practice/PracticeLayout.h"

bool StrictlyInside(const TRect& rect, const TPoint& point) {
  return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

TRect TileRect(int index) {
  int left = 180 + 80 * index;
  return TRect{left, 40, left + TileSize, 40 + TileSize};
}

const TFactorBox FactorBoxes[FactorBoxCount] = {
    {{5, 175, 115, 225}, MolesToGrams}, {{120, 175, 375, 225}, MolesToParticles}, {{380, 175, 490, 225}, MolesToLiters},
    {{5, 230, 115, 280}, GramsToMoles}, {{120, 230, 375, 280}, ParticlesToMoles}, {{380, 230, 490, 280}, LitersToMoles},
};

TFactorCode FactorAt(const TPoint& point) {
  for (const TFactorBox& box : FactorBoxes) {
    if (StrictlyInside(box.Box, point)) return box.Factor;
  }
  return RouteEnd;
}
