#pragma once

#include "calc/ScreenLine.h"
#include "platform/Translation.h"

class TDC;
class TPracticeWindow;

// Texts and places of the Manual-mode screens, which Paint draws and a
// screen reader reads (PracticeAccessible.cpp, PracticeItems.cpp). Each text
// is kept in English and translated where it is used; a line with numbered
// places is drawn in pieces (PatternDrawing.h), in the translation's order.

// The gram-formula-mass screen. The clicks line goes on with the counts
// under the tiles.
// Translators: the sum of the atomic masses clicked so far; {1} is the number. The blanks around "=" belong to the
// layout.
inline constexpr TScreenLine WeightLine{ForTranslation("Current weight  =  {1} grams/mole"), 50, 200, LargeLine};
inline constexpr TScreenLine BuilderTask{ForTranslation("Find the gram formula mass."), 5, 130, SmallLine};
inline constexpr TScreenLine BuilderInstruction{
    ForTranslation("Click on the symbols the number of times you want to use them."), 5, 150, SmallLine};
// Translators: the caption of the counts drawn under the element tiles; keep it short, the first count stands at
// the first tile.
inline constexpr TScreenLine ClicksCaption{ForTranslation("Number of times clicked :"), 5, 110, SmallLine};

// The exercise screen; the given value's exponent is raised by
// QuestionExponentRise in the question.
inline constexpr TScreenLine FactorInstruction{
    ForTranslation("Click on the conversion factors you want to use above."), 20, 290, SmallLine};
// Translators: the question of an exercise. {1} is the unit asked for, ending in a blank ("grams ", " molecules "),
// {2} the given number, {3} its unit with a blank on each side (" moles "), {4} the formula ("SO2"). The places
// bring their own blanks: put none right after {1} or on either side of {3}. A question too wide for the screen
// is drawn in small letters.
inline constexpr TScreenLine Question{ForTranslation("How many {1}are there in {2}{3}of {4} ?"), 20, 140, LargeLine};
inline constexpr int QuestionExponentRise = 5;
// The question ends left of this edge, the width of a projector's 1024 by
// 768 screen: one too long for it in the large font is drawn in the small.
inline constexpr int QuestionRight = 1024;

// What a factor box shows beside its 1 mol: the gram formula mass with
// BoxGramsUnit, Avogadro's number with the particle word, or BoxMolarVolume.
// Translators: after the gram formula mass in a conversion factor, "64.1 grams".
inline constexpr const char* BoxGramsUnit = ForTranslation(" grams");
// Translators: the volume of one mole of a gas, in a conversion factor.
inline constexpr const char* BoxMolarVolume = ForTranslation("22.4 liters");

// The setup row: the given fraction from SetupRowX, then what each factor
// pick adds. Numerators, signs and answers, bars and denominators stand on
// these lines; a reader finds the row in the band from SetupRowTop, which
// takes in the numerators' raised exponents.
inline constexpr int SetupRowX = 5;
inline constexpr int SetupNumeratorY = 320;
inline constexpr int SetupSignY = 330;
inline constexpr int SetupDenominatorY = 340;
inline constexpr int SetupRowTop = 315;
inline constexpr int SetupRowHeight = 50;

// The unit words of a quantity kind, with their blanks. Particles have no
// word here (nullptr): their word depends on the substance.
struct TUnitWords {
  const char* Asked;  // in the question, before "are there in "
  const char* Given;  // after a given value or an answer
  const char* Short;  // in a fraction of the setup row
};
const TUnitWords& UnitWords(int kind);

// The word of UnitWords as the screen shows it, translated: word, or the
// substance's particle word when word is nullptr.
const char* ShownUnit(const TPracticeWindow& window, const char* word);

// Draws ShownUnit(window, word) and moves x past it.
void DrawUnitWord(const TPracticeWindow& window, const char* word, int& x, int y, TDC& dc);
