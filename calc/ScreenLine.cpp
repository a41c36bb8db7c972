#include "calc/ScreenLine.h"

#include "platform/DC.h"
#include "platform/LocalNumbers.h"
#include "platform/Translation.h"

std::string LocalText(const char* text) { return LocalDecimals(Translated(text)); }

void DrawAndAdvance(TDC& dc, int& x, int y, std::string_view text) {
  const int length = static_cast<int>(text.size());
  dc.TextOut(x, y, text.data(), length);
  x += dc.GetTextExtent(text.data(), length).cx;
}

int DrawScreenLine(TDC& dc, const TScreenLine& line) {
  int x = line.X;
  DrawAndAdvance(dc, x, line.Y, LocalText(line.Text));
  return x;
}

int InkRight(TDC& dc, int x, std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return x;
  return x + dc.GetTextExtent(text.data(), static_cast<int>(last + 1)).cx;
}
