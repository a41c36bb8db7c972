#pragma once

class TDC;
class TDrawWindow;

// Very large and very small values are shown split: the mantissa with
// " x 10" and the exponent raised above its end. Zero counts as small here;
// the callers decide what a zero shows.
bool TakesSplitForm(float value);

// Where the raised exponent of a split number is drawn.
enum class TExponentFont {
  Current,  // in the font the mantissa is drawn in
  Small,    // in the window's SmallFont, LargeFont selected again after it
};

// Draws value at (x, y) with three significant figures, through the window's
// NumberText and MantissaText: plain, or split with the exponent 7 higher.
// Zero is drawn plain. Returns x past what was drawn; a split value without
// an exponent still counts the width of its (undrawn) exponent text.
int DrawNumberText(TDrawWindow& window, TDC& dc, int x, int y, float value, TExponentFont exponentFont);
