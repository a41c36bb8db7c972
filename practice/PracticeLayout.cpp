#include "practice/PracticeLayout.h"

#include <algorithm>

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

TFactorBoxes FactorBoxesWidened(const std::array<int, FactorColumnCount>& needs) {
  TFactorBoxes boxes;
  std::copy(std::begin(FactorBoxes), std::end(FactorBoxes), boxes.begin());
  int shift = 0;
  for (int column = 0; column < FactorColumnCount; ++column) {
    const int width = FactorBoxes[column].Box.Width();
    const int widened = std::max(width, needs[column]);
    for (int box = column; box < FactorBoxCount; box += FactorColumnCount) {
      boxes[box].Box.left += shift;
      boxes[box].Box.right = boxes[box].Box.left + widened;
    }
    shift += widened - width;
  }
  return boxes;
}

TFactorCode FactorAt(const TFactorBoxes& boxes, const TPoint& point) {
  for (const TFactorBox& box : boxes) {
    if (StrictlyInside(box.Box, point)) return box.Factor;
  }
  return RouteEnd;
}
