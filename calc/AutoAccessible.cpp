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

namespace {

// A quantity with its unit and the formula.
std::string SpokenQuantity(const TDrawWindow& window, TQuantityKind kind, const char* unit) {
  return SpokenPhrase({SpokenNumber(QuantityOf(window, kind)), unit, SpokenFormula(window.Formula)});
}

// The side of a conversion fraction that is not OneMol.
std::string SpokenFactor(const TDrawWindow& window, const TFraction& fraction, const TParticleWords& words) {
  switch (fraction.Factor) {
    case TFactorText::Avogadro:
      return SpokenPhrase({SpokenSplitText(AvogadroText),
                           fraction.FactorY == NumeratorY ? words.Numerator : words.Denominator});
    case TFactorText::MolarVolume:
      return SpokenPhrase({MolarVolumeText});
    case TFactorText::GfmNumber:
    case TFactorText::GfmText:
      break;
  }
  return SpokenPhrase({SpokenNumber(window.Gfm), GfmNumberUnit});
}

std::string SpokenFraction(const TDrawWindow& window, const TFraction& fraction, const TParticleWords& words) {
  return SpokenMolFraction(fraction.MolY == NumeratorY, SpokenFactor(window, fraction, words));
}

}  // namespace

std::string SpokenSetup(const TDrawWindow& window, const TSetupLayout& layout) {
  const TParticleWords& words = ParticleWords(AutoSubstance(window.SubstanceIndex).Particles);
  std::string line = SpokenQuantity(window, layout.Known, layout.KnownUnit ? layout.KnownUnit : words.KnownUnit);
  line += " times " + SpokenFraction(window, layout.First, words);
  if (layout.SecondSign.Text) line += " times " + SpokenFraction(window, layout.Second, words);
  return line + " equals " + SpokenQuantity(window, layout.New, layout.NewUnit ? layout.NewUnit : words.NewUnit);
}

std::vector<TAccessibleItem> TDrawWindow::GetAccessibleItems() const {
  if (!HaveSubstance) return {StartPromptLine(*this)};
  std::vector<TAccessibleItem> items{SubstanceLine(*this)};
  const TAutoSubstance& substance = AutoSubstance(SubstanceIndex);
  // A finished chart stays on the window with its last setup until the
  // next repaint, though the state already asks for the start screen.
  if (!CalcPending && DrawnSetups.empty()) {
    items.push_back(TextLine(*this, GfmWorkingLine(substance.GfmWorking, substance.GfmWorkingX)));
    items.push_back(TextLine(*this, StartInstruction(IsGas)));
    return items;
  }
  items.push_back(GfmLine(*this));
  AddChartLines(items, *this, ParticleWords(substance.Particles).ChartLabel);
  // The chart's drawing left CalcPending true exactly when it is not complete.
  items.push_back(TextLine(*this, ChartInstruction(!CalcPending)));
  for (const std::string& setup : DrawnSetups)
    items.push_back(TextLine(*this, setup, SetupLeft, SetupTop, SetupHeight));
  return items;
}
