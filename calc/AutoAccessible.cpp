#include "calc/AutoAccessible.h"

#include "calc/AccessibleLines.h"
#include "calc/DrawWindow.h"
#include "calc/ParticleWords.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SetupLayouts.h"
#include "calc/SpokenText.h"
#include "calc/StartPrompt.h"
#include "calc/SubstanceCatalog.h"
#include "platform/Translation.h"

namespace {

// A quantity with its unit (English, or the particle word) and the formula.
std::string SpokenQuantity(const TDrawWindow& window, TQuantityKind kind, const char* unit,
                           const std::string& particleWord) {
  return SpokenPhrase({SpokenNumber(QuantityOf(window, kind)), unit ? LocalText(unit) : particleWord,
                       SpokenFormula(window.Formula)});
}

// The side of a conversion fraction that is not OneMol.
std::string SpokenFactor(const TDrawWindow& window, const TFraction& fraction, const TParticleWords& words) {
  switch (fraction.Factor) {
    case TFactorText::Avogadro:
      return SpokenPhrase({SpokenSplitText(AvogadroText),
                           fraction.FactorY == NumeratorY ? words.Numerator : words.Denominator});
    case TFactorText::MolarVolume:
      return SpokenPhrase({LocalText(MolarVolumeText)});
    case TFactorText::GfmNumber:
    case TFactorText::GfmText:
      break;
  }
  return SpokenPhrase({SpokenNumber(window.Gfm), LocalText(GramUnit)});
}

std::string SpokenFraction(const TDrawWindow& window, const TFraction& fraction, const TParticleWords& words) {
  return SpokenMolFraction(fraction.MolY == NumeratorY, SpokenFactor(window, fraction, words));
}

}  // namespace

std::string SpokenSetup(const TDrawWindow& window, const TSetupLayout& layout) {
  const TParticleWords words = ParticleWords(AutoSubstance(window.SubstanceIndex).Particles);
  const std::string known = SpokenQuantity(window, layout.Known, layout.KnownUnit, words.KnownUnit);
  const std::string first = SpokenFraction(window, layout.First, words);
  const std::string result = SpokenQuantity(window, layout.New, layout.NewUnit, words.NewUnit);
  if (!layout.SecondSign.Text) {
    // Translators: a conversion setup as a screen reader says it: the given quantity {1} times the
    // conversion fraction {2} equals the quantity found {3}.
    return Filled(Translated("{1} times {2} equals {3}"), {known, first, result});
  }
  // Translators: a conversion setup as a screen reader says it: the given quantity {1} times the
  // conversion fractions {2} and {3} equals the quantity found {4}.
  return Filled(Translated("{1} times {2} times {3} equals {4}"),
                {known, first, SpokenFraction(window, layout.Second, words), result});
}

std::vector<TAccessibleItem> TDrawWindow::GetAccessibleItems() const {
  if (!HaveSubstance) return {StartPromptLine(*this)};
  std::vector<TAccessibleItem> items{SubstanceLine(*this)};
  const TAutoSubstance& substance = AutoSubstance(SubstanceIndex);
  // A finished chart stays on the window with its last setup until the
  // next repaint, though the state already asks for the start screen.
  if (!CalcPending && DrawnSetups.empty()) {
    items.push_back(
        TextLine(*this, SpokenPhrase({GfmWorking(substance)}), substance.GfmWorkingX, GfmWorkingY, LargeLine));
    items.push_back(TextLine(*this, StartInstruction(IsGas)));
    return items;
  }
  items.push_back(GfmLine(*this));
  AddChartLines(items, *this, ParticleChartLabel(substance.Particles));
  // The chart's drawing left CalcPending true exactly when it is not complete.
  items.push_back(TextLine(*this, ChartInstruction(!CalcPending)));
  for (const std::string& setup : DrawnSetups)
    items.push_back(TextLine(*this, setup, SetupLeft, SetupTop, SetupHeight));
  return items;
}
