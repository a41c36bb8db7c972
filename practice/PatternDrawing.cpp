#include "practice/PatternDrawing.h"

#include <string>

#include "calc/ScreenLine.h"
#include "platform/Translation.h"

namespace {

// What Filled puts at a place here: a mark no text holds, and the place's number.
constexpr char PlaceMark = '\x1f';

}  // namespace

void DrawPattern(TDC& dc, int& x, int y, std::string_view pattern, std::initializer_list<TPlaceDrawer> places) {
  // Filled finds the places, so drawn and spoken lines agree on them.
  const std::string marked = Filled(pattern, {"\x1f" "1", "\x1f" "2", "\x1f" "3", "\x1f" "4", "\x1f" "5",
                                              "\x1f" "6", "\x1f" "7", "\x1f" "8", "\x1f" "9"});
  std::string text;
  auto drawText = [&] {
    // Two places side by side, or one at an end, leave no text between.
    if (!text.empty()) DrawAndAdvance(dc, x, y, text);
    text.clear();
  };
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] != PlaceMark || i + 1 == marked.size()) {
      text += marked[i];
      continue;
    }
    const std::size_t number = static_cast<std::size_t>(marked[++i] - '1');
    if (number < places.size()) {
      drawText();
      places.begin()[number](x);
    } else {
      text += std::string{'{', marked[i], '}'};  // names no drawer
    }
  }
  drawText();
}
