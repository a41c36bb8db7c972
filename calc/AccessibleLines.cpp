#include "calc/AccessibleLines.h"

#include <algorithm>

#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "calc/SpokenText.h"

namespace {

// The formula's lowered digits reach this far below the substance line.
constexpr int SubscriptDrop = 13;

// The label row and the value row under it.
constexpr int ChartTop = 75;
constexpr int ChartBottom = 105 + LargeLine;

}  // namespace

TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height) {
  int right = std::max(x, window.GetClientRect().right);
  return {TAccessibleItem::StaticText, std::move(name), TRect{x, top, right, top + height}, false};
}

TAccessibleItem SubstanceLine(const TDrawWindow& window) {
  return TextLine(window, SpokenPhrase({"Substance:", window.Formula}), 200, 10, LargeLine + SubscriptDrop);
}

TAccessibleItem GfmLine(const TDrawWindow& window) {
  char gfm[30];
  FormatNumberText(gfm, window.Gfm);
  return TextLine(window, SpokenPhrase({"GFM:", gfm, "g/mol"}), 175, 45, LargeLine);
}

void AddChartLines(std::vector<TAccessibleItem>& items, const TDrawWindow& window, const char* particleLabel) {
  struct TColumn {
    const char* Label;
    TQuantityKind Kind;
  };
  const TColumn columns[] = {
      {MassLabel, KindMass}, {MolesLabel, KindMoles}, {particleLabel, KindParticles}, {VolumeLabel, KindVolume}};
  for (const TColumn& column : columns) {
    if (column.Kind == KindVolume && !window.IsGas) continue;
    float value = QuantityOf(window, column.Kind);
    // An unknown quantity's column is empty.
    std::string shown = value != 0 ? SpokenNumber(value) : "not known";
    items.push_back(TextLine(window, SpokenPhrase({column.Label, shown}), 10, ChartTop, ChartBottom - ChartTop));
  }
}
