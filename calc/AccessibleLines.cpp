#include "calc/AccessibleLines.h"

#include <algorithm>
#include <iterator>

#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "calc/SpokenText.h"
#include "platform/Translation.h"

TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height) {
  int right = std::max(x, window.GetClientRect().right);
  return {TAccessibleItem::StaticText, std::move(name), TRect{x, top, right, top + height}, false};
}

TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line) {
  return TextLine(window, line, SpokenPhrase({LocalText(line.Text)}));
}

TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line, std::string name) {
  return TextLine(window, std::move(name), line.X, line.Y, line.Height);
}

std::string SpokenMolFraction(bool molOver, const std::string& other) {
  const std::string mol = SpokenPhrase({LocalText(OneMol)});
  // Translators: a conversion fraction as a screen reader says it, {1} over {2}: "1 mol over 18 grams",
  // "22.4 liters over 1 mol".
  const char* fraction = Translated("{1} over {2}");
  return molOver ? Filled(fraction, {mol, other}) : Filled(fraction, {other, mol});
}

namespace {

// How a reader says the chart's entries, "{1}" the value: the drawn labels
// carry their units in brackets or not at all.
struct TSpokenColumn {
  TQuantityKind Kind;
  const char* Entry;  // nullptr: the particle column's drawn label and the value
};
constexpr TSpokenColumn SpokenColumns[] = {
    // Translators: a chart entry as a screen reader says it; {1} is the mass.
    {KindMass, ForTranslation("Mass: {1} grams")},
    // Translators: a chart entry as a screen reader says it; {1} is the amount of substance.
    {KindMoles, ForTranslation("Moles: {1} mol")},
    {KindParticles, nullptr},
    // Translators: a chart entry as a screen reader says it; {1} is the volume.
    {KindVolume, ForTranslation("Volume: {1} liters")},
};

}  // namespace

std::string SpokenSubstance(const TDrawWindow& window) {
  std::string formula = SpokenFormula(window.Formula);
  bool loneElement = formula.find(' ') == std::string::npos;
  // Translators: how a screen reader says a substance that is a lone element; {1} is its symbol, as "S".
  if (loneElement) formula = Filled(Translated("the element {1}"), {formula});
  return SpokenPhrase({LocalText(SubstanceCaption.Text), formula});
}

TAccessibleItem SubstanceLine(const TDrawWindow& window) {
  return TextLine(window, SubstanceCaption, SpokenSubstance(window));
}

TAccessibleItem GfmLine(const TDrawWindow& window) {
  char gfm[30];
  FormatNumberText(gfm, window.Gfm);
  const std::string mass = SpokenPhrase({gfm, LocalText(GfmUnit)});
  // Translators: the chart's gram formula mass as a screen reader says it; {1} is the mass with its unit, as
  // "18 grams per mole".
  return TextLine(window, GfmCaption, Filled(Translated("Gram formula mass: {1}"), {mass}));
}

std::string SpokenChartEntry(const TDrawWindow& window, TQuantityKind kind, const char* particleLabel) {
  const TSpokenColumn& column =
      *std::find_if(std::begin(SpokenColumns), std::end(SpokenColumns), [kind](const auto& c) { return c.Kind == kind; });
  const std::string value = SpokenNumber(QuantityOf(window, kind));
  if (!column.Entry) return SpokenPhrase({LocalText(particleLabel), value});
  return Filled(Translated(column.Entry), {value});
}

void AddChartLines(std::vector<TAccessibleItem>& items, const TDrawWindow& window, const char* particleLabel) {
  for (const TSpokenColumn& column : SpokenColumns) {
    if (QuantityOf(window, column.Kind) == 0) continue;
    // The label above, the value below.
    items.push_back(TextLine(window, SpokenChartEntry(window, column.Kind, particleLabel), ChartX, ChartLabelY,
                             ChartValueY + LargeLine - ChartLabelY));
  }
}
