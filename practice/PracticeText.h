#pragma once

class TDC;
class TPracticeWindow;

// Texts of the Manual-mode rows, drawn at a running x.

// Draws text at (x, y) and moves x past it.
void DrawAndAdvance(TDC& dc, int& x, int y, const char* text);

// The unit words of a quantity kind, with their blanks. Particles have no
// word here (nullptr): their word depends on the substance.
struct TUnitWords {
  const char* Asked;  // after "How many "
  const char* Given;  // after a given value or an answer
  const char* Short;  // in a fraction of the setup row
};
const TUnitWords& UnitWords(int kind);

// Draws word, or the substance's particle word when word is nullptr, and
// moves x past it.
void DrawUnitWord(TPracticeWindow& window, const char* word, int& x, int y, TDC& dc);
