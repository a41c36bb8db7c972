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

// The band of the window that the setups are drawn in.
constexpr int SetupTop = 240;
constexpr int SetupHeight = 70;

// A quantity with its unit and the formula.
std::string SpokenQuantity(const TDrawWindow& window, TQuantityKind kind, const char* unit) {
  return SpokenPhrase({SpokenNumber(QuantityOf(window, kind)), unit, window.Formula});
}

// The side of a conversion fraction that is not " 1 mol ".
std::string SpokenFactor(const TDrawWindow& window, const TFraction& fraction, const TParticleWords& words) {
  switch (fraction.Factor) {
    case TFactorText::Avogadro:
      return SpokenPhrase({SpokenSplitText(" 6.020E+23"),
                           fraction.FactorY == NumeratorY ? words.Numerator : words.Denominator});
    case TFactorText::MolarVolume:
      return "22.4 l";
    case TFactorText::GfmNumber:
    case TFactorText::GfmText:
      break;
  }
  return SpokenPhrase({SpokenNumber(window.Gfm), "g"});
}

std::string SpokenFraction(const TDrawWindow& window, const TFraction& fraction, const TParticleWords& words) {
  std::string factor = SpokenFactor(window, fraction, words);
  return fraction.MolY == NumeratorY ? "1 mol over " + factor : factor + " over 1 mol";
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
    items.push_back(TextLine(*this, substance.GfmWorking, substance.GfmWorkingX, 110, LargeLine));
    items.push_back(TextLine(*this, IsGas ? GasStartInstruction : StartInstruction, 5, 300, LargeLine));
    return items;
  }
  items.push_back(GfmLine(*this));
  AddChartLines(items, *this, ParticleWords(substance.Particles).ChartLabel);
  // The chart's drawing left CalcPending true exactly when it is not complete.
  items.push_back(TextLine(*this, CalcPending ? ChartPendingInstruction : ChartDoneInstruction, 10, 350, SmallLine));
  for (const std::string& setup : DrawnSetups) items.push_back(TextLine(*this, setup, 5, SetupTop, SetupHeight));
  return items;
}
