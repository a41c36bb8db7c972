#include "practice/PatternDrawing.h"

#include <string>

#include "calc/ScreenLine.h"
#include "platform/Translation.h"

void DrawPattern(TDC& dc, int& x, int y, std::string_view pattern, std::initializer_list<TPlaceDrawer> places) {
  std::string text;
  auto drawText = [&] {
    // Two places side by side, or one at an end, leave no text between.
    if (!text.empty()) DrawAndAdvance(dc, x, y, text);
    text.clear();
  };
  for (const TPatternPiece& piece : PatternPieces(pattern)) {
    if (piece.Place > 0 && static_cast<std::size_t>(piece.Place) <= places.size()) {
      drawText();
      places.begin()[piece.Place - 1](x);
    } else {
      text += piece.Text;
    }
  }
  drawText();
}
