#include "calc/ScreenLine.h"

#include "platform/DC.h"

int DrawScreenLine(TDC& dc, const TScreenLine& line) {
  dc.TextOut(line.X, line.Y, line.Text);
  return line.X + dc.GetTextExtent(line.Text).cx;
}
