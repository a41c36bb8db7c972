#include "calc/AccessibleLines.h"

#include <algorithm>
#include <iterator>

#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "calc/SpokenText.h"

TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height) {
  int right = std::max(x, window.GetClientRect().right);
  return {TAccessibleItem::StaticText, std::move(name), TRect{x, top, right, top + height}, false};
}

TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line) {
  return TextLine(window, line, SpokenPhrase({line.Text}));
}

TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line, std::string name) {
  return TextLine(window, std::move(name), line.X, line.Y, line.Height);
}

std::string SpokenMolFraction(bool molOver, const std::string& other) {
  return molOver ? SpokenPhrase({OneMol, "over", other}) : SpokenPhrase({other, "over", OneMol});
}

namespace {

// How a reader says the chart's columns and its gram formula mass, around
// the values: the drawn labels carry their units in brackets or not at all.
constexpr const char* SpokenGfmCaption = "Gram formula mass:";
struct TSpokenColumn {
  TQuantityKind Kind;
  const char* Label;  // nullptr: the particle column's drawn label
  const char* Unit;
};
constexpr TSpokenColumn SpokenColumns[] = {
    {KindMass, "Mass:", "grams"}, {KindMoles, "Moles:", "mol"}, {KindParticles, nullptr, ""}, {KindVolume, "Volume:", "liters"}};

}  // namespace

std::string SpokenSubstance(const TDrawWindow& window) {
  std::string formula = SpokenFormula(window.Formula);
  bool loneElement = formula.find(' ') == std::string::npos;
  return SpokenPhrase({SubstanceCaption.Text, loneElement ? "the element" : "", formula});
}

TAccessibleItem SubstanceLine(const TDrawWindow& window) {
  return TextLine(window, SubstanceCaption, SpokenSubstance(window));
}

TAccessibleItem GfmLine(const TDrawWindow& window) {
  char gfm[30];
  FormatNumberText(gfm, window.Gfm);
  return TextLine(window, GfmCaption, SpokenPhrase({SpokenGfmCaption, gfm, GfmUnit}));
}

std::string SpokenChartEntry(const TDrawWindow& window, TQuantityKind kind, const char* particleLabel) {
  const TSpokenColumn& column =
      *std::find_if(std::begin(SpokenColumns), std::end(SpokenColumns), [kind](const auto& c) { return c.Kind == kind; });
  return SpokenPhrase(
      {column.Label ? column.Label : particleLabel, SpokenNumber(QuantityOf(window, kind)), column.Unit});
}

void AddChartLines(std::vector<TAccessibleItem>& items, const TDrawWindow& window, const char* particleLabel) {
  for (const TSpokenColumn& column : SpokenColumns) {
    if (QuantityOf(window, column.Kind) == 0) continue;
    // The label above, the value below.
    items.push_back(TextLine(window, SpokenChartEntry(window, column.Kind, particleLabel), ChartX, ChartLabelY,
                             ChartValueY + LargeLine - ChartLabelY));
  }
}
