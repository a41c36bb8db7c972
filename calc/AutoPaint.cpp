#include "calc/ChartColumns.h"
#include "calc/DrawWindow.h"
#include "calc/NumberDisplay.h"
#include "calc/ParticleWords.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "calc/StartPrompt.h"
#include "calc/SubstanceCatalog.h"

namespace {

constexpr TColor Blue{0, 0, 255};
constexpr TColor Red{255, 0, 0};
constexpr TColor Magenta{255, 0, 255};

constexpr int TileXs[] = {20, 100, 180};

}  // namespace

void TDrawWindow::Paint(TDC& dc, bool erase, TRect& rect) {
  // Only a whole erased window loses the setups drawn on it.
  if (erase && rect == GetClientRect()) DrawnSetups.clear();
  if (!HaveSubstance) {
    DrawStartPrompt(dc);
    return;
  }
  TMemoryDC tiles(dc);
  DrawSubstanceLine(dc);
  if (CalcPending) {
    DrawChart(dc);
    return;
  }
  const TAutoSubstance& substance = AutoSubstance(SubstanceIndex);
  dc.SetTextColor(Blue);
  for (int i = 0; i < substance.TileCount; ++i) {
    tiles.SelectObject(*ElementBitmaps[substance.Tiles[i]]);
    dc.BitBlt(TileXs[i], 40, 64, 64, tiles, 0, 0, SRCCOPY);
  }
  dc.TextOut(substance.GfmWorkingX, GfmWorkingY, GfmWorking(substance).c_str());
  Gfm = substance.Gfm;
  dc.SetTextColor(Red);
  DrawScreenLine(dc, StartInstruction(IsGas));
}

void TDrawWindow::DrawChart(TDC& dc) {
  dc.SelectObject(SmallFont);
  dc.SetTextColor(Blue);
  const bool complete = Mass != 0 && Moles != 0 && Particles != 0 && (!IsGas || Volume != 0);
  DrawScreenLine(dc, ChartInstruction(complete));
  CalcPending = !complete;

  dc.SetTextColor(TColor::White);
  DrawGfmRow(dc);
  DrawChartLabels(dc, ParticleChartLabel(AutoSubstance(SubstanceIndex).Particles));
  DrawChartValues(dc);
}

void TDrawWindow::DrawGfmRow(TDC& dc) {
  dc.SelectObject(LargeFont);
  int x = DrawScreenLine(dc, GfmCaption);
  FormatNumberText(NumberText, Gfm);
  dc.TextOut(x, GfmCaption.Y, NumberText);
  x += dc.GetTextExtent(NumberText).cx + 5;
  dc.TextOut(x, GfmCaption.Y, LocalText(GfmUnit).c_str());
}

void TDrawWindow::DrawChartLabels(TDC& dc, const char* particleLabel) {
  dc.SetTextColor(Magenta);
  const TChartColumns x = ChartLabelColumns(*this, dc, particleLabel);
  const char* const labels[] = {MassLabel, MolesLabel, particleLabel, VolumeLabel};
  // Only a gas has a volume.
  for (size_t k = 0; k < (IsGas ? 4 : 3); ++k) dc.TextOut(x[k], ChartLabelY, LocalText(labels[k]).c_str());
}

void TDrawWindow::DrawChartValues(TDC& dc) {
  dc.SetTextColor(Red);
  const TChartColumns x = ChartValueColumns(*this, dc);
  const float values[] = {Mass, Moles, Particles, Volume};
  for (size_t k = 0; k < x.size(); ++k) {
    // An unknown quantity leaves its column empty.
    if (values[k] != 0) DrawNumberText(*this, dc, x[k], ChartValueY, values[k], TExponentFont::Small);
  }
}
