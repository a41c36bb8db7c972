#include "calc/AccessibleLines.h"

#include <algorithm>

#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "calc/SpokenText.h"

TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height) {
  int right = std::max(x, window.GetClientRect().right);
  return {TAccessibleItem::StaticText, std::move(name), TRect{x, top, right, top + height}, false};
}

TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line) { return TextLine(window, line, line.Text); }

TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line, std::string name) {
  return TextLine(window, std::move(name), line.X, line.Y, line.Height);
}

std::string SpokenMolFraction(bool molOver, const std::string& other) {
  return molOver ? SpokenPhrase({OneMol, "over", other}) : SpokenPhrase({other, "over", OneMol});
}

TAccessibleItem SubstanceLine(const TDrawWindow& window) {
  return TextLine(window, SubstanceCaption, SpokenPhrase({SubstanceCaption.Text, window.Formula}));
}

TAccessibleItem GfmLine(const TDrawWindow& window) {
  char gfm[30];
  FormatNumberText(gfm, window.Gfm);
  return TextLine(window, GfmCaption, SpokenPhrase({GfmCaption.Text, gfm, GfmUnit}));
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
    // The label above, the value below.
    items.push_back(TextLine(window, SpokenPhrase({column.Label, shown}), ChartX, ChartLabelY,
                             ChartValueY + LargeLine - ChartLabelY));
  }
}
