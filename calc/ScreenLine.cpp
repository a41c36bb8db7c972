#include "calc/ScreenLine.h"

#include "platform/DC.h"

void DrawAndAdvance(TDC& dc, int& x, int y, const char* text) {
  dc.TextOut(x, y, text);
  x += dc.GetTextExtent(text).cx;
}

int DrawScreenLine(TDC& dc, const TScreenLine& line) {
  int x = line.X;
  DrawAndAdvance(dc, x, line.Y, line.Text);
  return x;
}
