#pragma once

class TDC;
class TPracticeWindow;

// Texts of the Manual-mode screens, drawn at a running x, and read by a
// screen reader too (PracticeAccessible.cpp).

// The gram-formula-mass screen.
inline constexpr const char* WeightCaption = "Current weight  =  ";
inline constexpr const char* WeightUnit = " grams/mole";
inline constexpr const char* BuilderTask = "Find the gram formula mass.";
inline constexpr const char* BuilderInstruction = "Click on the symbols the number of times you want to use them.";
inline constexpr const char* ClicksCaption = "Number of times clicked :";

// The exercise screen; the question reads "How many <asked> are there in
// <given> of <formula> ?".
inline constexpr const char* FactorInstruction = "Click on the conversion factors you want to use above.";
inline constexpr const char* QuestionStart = "How many ";
inline constexpr const char* QuestionMiddle = "are there in ";
inline constexpr const char* QuestionOf = "of ";
inline constexpr const char* QuestionEnd = " ?";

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
