#pragma once

#include "calc/ScreenLine.h"

class TDC;
class TPracticeWindow;

// Texts and places of the Manual-mode screens, which Paint draws and a
// screen reader reads (PracticeAccessible.cpp, PracticeItems.cpp).

// The gram-formula-mass screen. The weight line goes on with the weight
// and WeightUnit, the clicks line with the counts under the tiles.
inline constexpr TScreenLine WeightCaption{"Current weight  =  ", 50, 200, LargeLine};
inline constexpr const char* WeightUnit = " grams/mole";
inline constexpr TScreenLine BuilderTask{"Find the gram formula mass.", 5, 130, SmallLine};
inline constexpr TScreenLine BuilderInstruction{"Click on the symbols the number of times you want to use them.", 5,
                                                150, SmallLine};
inline constexpr TScreenLine ClicksCaption{"Number of times clicked :", 5, 110, SmallLine};

// The exercise screen; the question reads "How many <asked> are there in
// <given> of <formula> ?", the given value's exponent raised by
// QuestionExponentRise.
inline constexpr TScreenLine FactorInstruction{"Click on the conversion factors you want to use above.", 20, 290,
                                               SmallLine};
inline constexpr TScreenLine QuestionStart{"How many ", 20, 140, LargeLine};
inline constexpr int QuestionExponentRise = 5;
inline constexpr const char* QuestionMiddle = "are there in ";
inline constexpr const char* QuestionOf = "of ";
inline constexpr const char* QuestionEnd = " ?";

// What a factor box shows beside its 1 mol: the gram formula mass with
// BoxGramsUnit, Avogadro's number with the particle word, or BoxMolarVolume.
inline constexpr const char* BoxGramsUnit = " grams";
inline constexpr const char* BoxMolarVolume = "22.4 liters";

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
  const char* Asked;  // after "How many "
  const char* Given;  // after a given value or an answer
  const char* Short;  // in a fraction of the setup row
};
const TUnitWords& UnitWords(int kind);

// Draws word, or the substance's particle word when word is nullptr, and
// moves x past it.
void DrawUnitWord(TPracticeWindow& window, const char* word, int& x, int y, TDC& dc);
