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

// The volume column stands after the molecules heading, whichever heading
// the substance has.
constexpr const char* ParticleColumnLabel = "Molecules:          ";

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
  DrawScreenLine(dc, GfmWorkingLine(substance.GfmWorking, substance.GfmWorkingX));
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
  DrawChartLabels(dc, ParticleWords(AutoSubstance(SubstanceIndex).Particles).ChartLabel);
  DrawChartValues(dc);
}

void TDrawWindow::DrawGfmRow(TDC& dc) {
  dc.SelectObject(LargeFont);
  int x = DrawScreenLine(dc, GfmCaption);
  FormatNumberText(NumberText, Gfm);
  dc.TextOut(x, GfmCaption.Y, NumberText);
  x += dc.GetTextExtent(NumberText).cx + 5;
  dc.TextOut(x, GfmCaption.Y, GfmUnit);
}

void TDrawWindow::DrawChartLabels(TDC& dc, const char* particleLabel) {
  dc.SetTextColor(Magenta);
  dc.SelectObject(LargeFont);
  int x = ChartX;
  for (const char* label : {MassLabel, MolesLabel, particleLabel}) {
    dc.TextOut(x, ChartLabelY, label);
    x += dc.GetTextExtent(label).cx;
  }
  if (IsGas) dc.TextOut(x, ChartLabelY, VolumeLabel);
}

void TDrawWindow::DrawChartValues(TDC& dc) {
  dc.SetTextColor(Red);
  dc.SelectObject(LargeFont);
  const int massX = ChartX;
  const int molesX = massX + dc.GetTextExtent(MassLabel).cx;
  const int particlesX = molesX + dc.GetTextExtent(MolesLabel).cx;
  const int volumeX = particlesX + dc.GetTextExtent(ParticleColumnLabel).cx;
  const struct {
    int X;
    float Value;
  } columns[] = {{massX, Mass}, {molesX, Moles}, {particlesX, Particles}, {volumeX, Volume}};
  for (const auto& column : columns) {
    // An unknown quantity leaves its column empty.
    if (column.Value != 0) DrawNumberText(*this, dc, column.X, ChartValueY, column.Value, TExponentFont::Small);
  }
}
