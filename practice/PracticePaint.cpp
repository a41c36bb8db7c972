#include <optional>
#include <string>
#include <vector>

#include "calc/NumberDisplay.h"
#include "calc/Quantities.h"
#include "calc/SigFigs.h"
#include "calc/StartPrompt.h"
#include "platform/DC.h"
#include "practice/Factors.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

constexpr TColor Red{255, 0, 0};
constexpr TColor Blue{0, 0, 255};
constexpr TColor Green{0, 255, 0};

const TBitmap* TileBitmap(const TPracticeWindow& window, TPracticeElement element) {
  switch (element) {
    case ElementH:
      return window.ElementBitmaps[TileH].get();
    case ElementC:
      return window.ElementBitmaps[TileC].get();
    case ElementN:
      return window.NitrogenBitmap.get();
    case ElementO:
      return window.ElementBitmaps[TileO].get();
    case ElementNa:
      return window.ElementBitmaps[TileNa].get();
    case ElementS:
      return window.ElementBitmaps[TileS].get();
    case ElementCl:
      return window.ElementBitmaps[TileCl].get();
    case ElementCa:
      return window.CalciumBitmap.get();
  }
  return nullptr;
}

// Where each factor box's fraction is drawn, in the order of FactorBoxes.
struct TFactorFace {
  int QuantityX;
  int QuantityY;
  int BarY;
  const char* MolText;
  int MolX;
  int MolY;
};
constexpr TFactorFace FactorFaces[FactorBoxCount] = {
    {10, 180, 200, " 1 mol", 10, 203}, {125, 184, 203, "      1 mol", 125, 204}, {385, 180, 200, " 1 mol", 390, 203},
    {10, 260, 255, " 1 mol", 10, 235}, {125, 260, 255, "      1 mol", 125, 235}, {385, 260, 255, " 1 mol", 390, 235},
};

TQuantityKind AsKind(int kind) { return static_cast<TQuantityKind>(kind); }

// The gram-formula-mass screen below the substance line.
void DrawBuilder(TPracticeWindow& w, TDC& dc) {
  dc.SelectObject(w.LargeFont);
  dc.SetTextColor(TColor::Black);
  int x = DrawScreenLine(dc, WeightCaption);
  w.DrawNumber(x, WeightCaption.Y, w.CurrentWeight, dc);
  dc.TextOut(x, WeightCaption.Y, WeightUnit);

  dc.SelectObject(w.SmallFont);
  DrawScreenLine(dc, BuilderTask);
  dc.SetTextColor(Red);
  DrawScreenLine(dc, BuilderInstruction);

  dc.SelectObject(w.LargeFont);
  dc.SetTextColor(Blue);
  const TPracticeSubstance& substance = PracticeSubstance(w.SubstanceIndex);
  TMemoryDC tiles(dc);
  for (int k = 0; k < substance.TileCount; ++k) {
    // No tiles before SetupWindow has loaded them.
    const TBitmap* bitmap = TileBitmap(w, substance.Tiles[k]);
    if (!bitmap) continue;
    tiles.SelectObject(*bitmap);
    TRect tile = TileRect(k);
    dc.BitBlt(tile.left, tile.top, TileSize, TileSize, tiles, 0, 0, SRCCOPY);
  }
  tiles.RestoreBitmap();

  dc.SelectObject(w.SmallFont);
  DrawScreenLine(dc, ClicksCaption);
  for (int k = 0; k < MaxTiles; ++k) {
    if (w.TileClicks[k] != 0)
      dc.TextOut(TileRect(k).left + 30, ClicksCaption.Y, std::to_string(w.TileClicks[k]).c_str());
  }
}

// The six factors, each a fraction in its box, in the small font.
void DrawFactorBoxes(TPracticeWindow& w, TDC& dc) {
  dc.SelectObject(w.ThickPen);
  for (const TFactorBox& box : FactorBoxes) dc.Rectangle(box.Box.left, box.Box.top, box.Box.right, box.Box.bottom);
  dc.SelectObject(w.ThinPen);

  dc.SetTextColor(Green);
  for (int i = 0; i < FactorBoxCount; ++i) {
    const TFactorFace& face = FactorFaces[i];
    int x = face.QuantityX;
    switch (FactorInfo(FactorBoxes[i].Factor).Other) {
      case KindMass:
        w.DrawNumber(x, face.QuantityY, w.Gfm, dc);
        DrawAndAdvance(dc, x, face.QuantityY, BoxGramsUnit);
        break;
      case KindParticles:
        w.DrawNumber(x, face.QuantityY, static_cast<float>(Avogadro), dc);
        w.DrawParticleUnit(x, face.QuantityY, dc);
        break;
      default:
        DrawAndAdvance(dc, x, face.QuantityY, BoxMolarVolume);
        break;
    }
    dc.MoveTo(face.QuantityX, face.BarY);
    dc.LineTo(x, face.BarY);
    dc.TextOut(face.MolX, face.MolY, face.MolText);
  }
}

// "How many ... are there in ... of <formula> ?" in the large font, black.
void DrawQuestionLine(TPracticeWindow& w, TDC& dc) {
  dc.SetTextColor(TColor::Black);
  dc.SelectObject(w.LargeFont);
  const int y = QuestionStart.Y;
  int x = DrawScreenLine(dc, QuestionStart);
  DrawUnitWord(w, UnitWords(w.TargetKind).Asked, x, y, dc);
  DrawAndAdvance(dc, x, y, QuestionMiddle);
  float given = QuantityOf(w, AsKind(w.GivenKind));
  FormatNumberText(w.NumberText, given);
  if (!TakesSplitForm(given)) {
    DrawAndAdvance(dc, x, y, w.NumberText);
  } else {
    bool hasExponent = w.SplitMantissa();
    DrawAndAdvance(dc, x, y, w.MantissaText);
    w.BuildExponentText();
    if (hasExponent) DrawAndAdvance(dc, x, y - QuestionExponentRise, w.MantissaText);
  }
  DrawUnitWord(w, UnitWords(w.GivenKind).Given, x, y, dc);
  DrawAndAdvance(dc, x, y, QuestionOf);
  w.DrawFormula(x, y, dc);
  dc.TextOut(x, y, QuestionEnd);
}

}  // namespace

void TPracticeWindow::DrawParticleUnit(int& x, int y, TDC& dc) {
  DrawAndAdvance(dc, x, y, PracticeSubstance(SubstanceIndex).ParticleUnit);
}

void TPracticeWindow::Paint(TDC& dc, bool erase, TRect& rect) {
  // Only a whole erased window loses the setups drawn on it.
  if (erase && rect == GetClientRect()) DrawnSetups.clear();
  FocusFrame.BeforePaint(dc, erase);
  DrawScreen(dc);
  std::vector<TPracticeItem> items = PracticeItems(*this);
  int focused = FocusedItem();
  FocusFrame.AfterPaint(dc, focused >= 0 ? std::optional<TRect>(items[focused].Box) : std::nullopt);
}

void TPracticeWindow::DrawScreen(TDC& dc) {
  if (!HaveSubstance) {
    DrawStartPrompt(dc);
    return;
  }
  DrawSubstanceLine(dc);
  if (CalcPending)
    DrawChart(dc);
  else
    DrawBuilder(*this, dc);
}

void TPracticeWindow::DrawChart(TDC& dc) {
  dc.SetBkMode(TRANSPARENT);
  dc.SelectObject(LargeFont);
  dc.SetTextColor(TColor::Black);
  DrawGfmRow(dc);
  DrawChartLabels(dc, PracticeSubstance(SubstanceIndex).ParticleHeading);
  DrawChartValues(dc);

  dc.SelectObject(SmallFont);
  dc.SetTextColor(Red);
  DrawScreenLine(dc, FactorInstruction);

  DrawFactorBoxes(*this, dc);
  DrawQuestionLine(*this, dc);

  dc.SelectObject(SmallFont);
  int x = SetupRowX;
  DrawGivenFraction(x, dc);
}

void TPracticeWindow::DrawGivenFraction(int& x, TDC& dc) {
  dc.TextOut(x, SetupDenominatorY, "  1");
  dc.MoveTo(x, SetupDenominatorY);
  DrawNumber(x, SetupNumeratorY, QuantityOf(*this, AsKind(GivenKind)), dc);
  DrawUnitWord(*this, UnitWords(GivenKind).Short, x, SetupNumeratorY, dc);
  DrawFormula(x, SetupNumeratorY, dc);
  dc.LineTo(x, SetupDenominatorY);
}
