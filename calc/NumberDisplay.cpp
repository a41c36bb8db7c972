#include "calc/NumberDisplay.h"

#include <cstring>

#include "calc/DrawWindow.h"
#include "calc/SigFigs.h"

bool TakesSplitForm(float value) { return value >= 999.0f || static_cast<double>(value) <= 0.001; }

bool TDrawWindow::SplitMantissa() {
  std::memset(MantissaText, 0, sizeof MantissaText);
  const size_t exponentAt = std::strcspn(NumberText, "eE");
  for (size_t i = 0; i < exponentAt; ++i) AppendChar(MantissaText, NumberText[i]);
  if (NumberText[exponentAt] == '\0') return false;
  for (const char* tail = " x 10"; *tail; ++tail) AppendChar(MantissaText, *tail);
  return true;
}

// The last three characters of an exponent part are its sign and two digits:
// e+23 gives 23, e+03 gives 3, e-05 gives -5. A text without an exponent
// still yields a text of its last characters.
void TDrawWindow::BuildExponentText() {
  std::memset(MantissaText, 0, sizeof MantissaText);
  const size_t length = std::strlen(NumberText);
  if (length >= 3 && NumberText[length - 3] == '-') AppendChar(MantissaText, '-');
  if (length >= 2 && NumberText[length - 2] != '0') AppendChar(MantissaText, NumberText[length - 2]);
  if (length >= 1) AppendChar(MantissaText, NumberText[length - 1]);
}

int DrawNumberText(TDrawWindow& window, TDC& dc, int x, int y, float value, TExponentFont exponentFont) {
  FormatNumberText(window.NumberText, value);
  if (value == 0 || !TakesSplitForm(value)) {
    dc.TextOut(x, y, window.NumberText);
    return x + dc.GetTextExtent(window.NumberText).cx;
  }
  const bool hasExponent = window.SplitMantissa();
  dc.TextOut(x, y, window.MantissaText);
  const int exponentX = x + dc.GetTextExtent(window.MantissaText).cx;
  window.BuildExponentText();
  if (!hasExponent) return exponentX + dc.GetTextExtent(window.MantissaText).cx;
  if (exponentFont == TExponentFont::Small) dc.SelectObject(window.SmallFont);
  dc.TextOut(exponentX, y - 7, window.MantissaText);
  const int endX = exponentX + dc.GetTextExtent(window.MantissaText).cx;
  if (exponentFont == TExponentFont::Small) dc.SelectObject(window.LargeFont);
  return endX;
}
