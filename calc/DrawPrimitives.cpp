#include "calc/DrawWindow.h"
#include "calc/NumberDisplay.h"
#include "calc/ScreenTexts.h"

namespace {

bool IsSubscript(char c) { return c >= '1' && c <= '4'; }

// Draws the formula character by character from (x, y), its subscript digits
// lowered by drop; with smallDigits they are drawn in SmallFont and LargeFont
// is selected again after each.
void DrawFormulaText(TDrawWindow& window, int& x, int y, TDC& dc, int drop, bool smallDigits) {
  for (const char* c = window.Formula; *c; ++c) {
    const bool lowered = IsSubscript(*c);
    if (lowered && smallDigits) dc.SelectObject(window.SmallFont);
    dc.TextOut(x, lowered ? y + drop : y, c, 1);
    x += dc.GetTextExtent(c, 1).cx;
    if (lowered && smallDigits) dc.SelectObject(window.LargeFont);
  }
}

}  // namespace

void TDrawWindow::DrawNumber(int& x, int y, float value, TDC& dc) {
  x = DrawNumberText(*this, dc, x, y, value, TExponentFont::Current);
}

void TDrawWindow::DrawFormula(int& x, int y, TDC& dc) { DrawFormulaText(*this, x, y, dc, 5, false); }

void TDrawWindow::DrawFormulaLarge(int& x, int y, TDC& dc) { DrawFormulaText(*this, x, y, dc, 10, true); }

void TDrawWindow::DrawSubstanceLine(TDC& dc) {
  dc.SelectObject(LargeFont);
  int x = DrawScreenLine(dc, SubstanceCaption);
  DrawFormulaText(*this, x, SubstanceCaption.Y, dc, SubscriptDrop, true);
}
