#include "practice/PracticeText.h"

#include "platform/DC.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeWindow.h"

const TUnitWords& UnitWords(int kind) {
  // The blanks belong to the layout.
  static constexpr TUnitWords Words[] = {
      {// Translators: the unit asked for in the question, with a blank after it.
       ForTranslation("grams "),
       // Translators: a unit after a number, with a blank on each side.
       ForTranslation(" grams "),
       // Translators: the short unit in a fraction of a setup, with a blank on each side.
       ForTranslation(" g ")},
      {// Translators: the unit asked for in the question, with a blank after it.
       ForTranslation("moles "),
       // Translators: a unit after a number, with a blank on each side.
       ForTranslation(" moles "),
       // Translators: the short unit in a fraction of a setup, with a blank on each side.
       ForTranslation(" mol ")},
      {nullptr, nullptr, nullptr},
      {// Translators: the unit asked for in the question, with a blank after it.
       ForTranslation("liters "),
       // Translators: a unit after a number, with a blank on each side.
       ForTranslation(" liters "),
       // Translators: the short unit in a fraction of a setup, with a blank on each side.
       ForTranslation(" l ")},
  };
  return Words[kind];
}

const char* ShownUnit(const TPracticeWindow& window, const char* word) {
  return Translated(word ? word : PracticeSubstance(window.SubstanceIndex).ParticleUnit);
}

void DrawUnitWord(const TPracticeWindow& window, const char* word, int& x, int y, TDC& dc) {
  DrawAndAdvance(dc, x, y, ShownUnit(window, word));
}
