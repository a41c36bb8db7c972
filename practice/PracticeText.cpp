/*
 * Supplies the unit words for each quantity kind and draws them, falling back on the window's
 * particle word where the table has none.
 */
#include "practice/PracticeText.h"

#include "platform/DC.h"
#include "practice/PracticeWindow.h"

const TUnitWords& UnitWords(int kind) {
  // The row number is the quantity kind: 0 grams, 1 moles, 2 particles, 3 liters.
  static constexpr TUnitWords Words[] = {
      {"grams ", " grams ", " g "},
      {"moles ", " moles ", " mol "},
      {nullptr, nullptr, nullptr},
      {"liters ", " liters ", " l "},
  };
  return Words[kind];
}

void DrawUnitWord(TPracticeWindow& window, const char* word, int& x, int y, TDC& dc) {
  if (word)
    DrawAndAdvance(dc, x, y, word);
  else
    window.DrawParticleUnit(x, y, dc);
}
