#include "calc/ChartColumns.h"

#include <algorithm>
#include <string>

#include "calc/DrawWindow.h"
#include "calc/ParticleWords.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "platform/DC.h"

namespace {

// The widest value a column holds: three figures and a negative two-digit
// exponent, as the smallest masses, moles and volumes are drawn.
constexpr float WidestValue = 8.88e-27f;

// The widest value's width as the value row draws it, its exponent in
// SmallFont; LargeFont is selected after.
int WidestValueWidth(TDrawWindow& window, TDC& dc) {
  FormatNumberText(window.NumberText, WidestValue);
  window.SplitMantissa();
  const std::string mantissa = window.MantissaText;
  window.BuildExponentText();
  dc.SelectObject(window.SmallFont);
  const int exponent = dc.GetTextExtent(window.MantissaText).cx;
  dc.SelectObject(window.LargeFont);
  return dc.GetTextExtent(mantissa.c_str()).cx + exponent;
}

TChartColumns Columns(TDrawWindow& window, TDC& dc, const std::array<const char*, 3>& headings) {
  const int valueWidth = WidestValueWidth(window, dc);
  const int gap = dc.GetTextExtent(" ").cx;
  TChartColumns x{ChartX};
  for (size_t k = 1; k < x.size(); ++k) {
    const std::string heading = LocalText(headings[k - 1]);
    const int padded = dc.GetTextExtent(heading.c_str()).cx;
    const int needed = std::max(InkRight(dc, 0, heading), valueWidth) + gap;
    x[k] = x[k - 1] + std::max(padded, needed);
  }
  return x;
}

}  // namespace

TChartColumns ChartLabelColumns(TDrawWindow& window, TDC& dc, const char* particleLabel) {
  return Columns(window, dc, {MassLabel, MolesLabel, particleLabel});
}

TChartColumns ChartValueColumns(TDrawWindow& window, TDC& dc) {
  return Columns(window, dc, {MassLabel, MolesLabel, ParticleChartLabel(TParticleKind::Molecules)});
}
