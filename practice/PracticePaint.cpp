#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/NumberDisplay.h"
#include "calc/ParticleWords.h"
#include "calc/Quantities.h"
#include "calc/SigFigs.h"
#include "calc/StartPrompt.h"
#include "platform/DC.h"
#include "practice/MeasuringDC.h"
#include "practice/PatternDrawing.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

constexpr TColor Red{255, 0, 0};
constexpr TColor Blue{0, 0, 255};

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

TQuantityKind AsKind(int kind) { return static_cast<TQuantityKind>(kind); }

// The gram-formula-mass screen below the substance line.
void DrawBuilder(TPracticeWindow& w, TDC& dc) {
  dc.SelectObject(w.LargeFont);
  dc.SetTextColor(TColor::Black);
  int x = WeightLine.X;
  DrawPattern(dc, x, WeightLine.Y, Translated(WeightLine.Text),
              {[&](int& at) { w.DrawNumber(at, WeightLine.Y, w.CurrentWeight, dc); }});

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
  // Each count stands under its tile, or after the caption where a
  // language's caption reaches further.
  int after = DrawScreenLine(dc, ClicksCaption);
  for (int k = 0; k < MaxTiles; ++k) {
    if (w.TileClicks[k] == 0) continue;
    after = std::max(after, TileRect(k).left + 30);
    DrawAndAdvance(dc, after, ClicksCaption.Y, std::to_string(w.TileClicks[k]));
  }
}

// The given value as the question draws it: split, its exponent raised by
// QuestionExponentRise in the same font.
void DrawQuestionValue(TPracticeWindow& w, int& x, int y, float value, TDC& dc) {
  FormatNumberText(w.NumberText, value);
  if (!TakesSplitForm(value)) {
    DrawAndAdvance(dc, x, y, w.NumberText);
    return;
  }
  const bool hasExponent = w.SplitMantissa();
  DrawAndAdvance(dc, x, y, w.MantissaText);
  w.BuildExponentText();
  if (hasExponent) DrawAndAdvance(dc, x, y - QuestionExponentRise, w.MantissaText);
}

// The question from x in the font selected, moving x past it.
void DrawQuestion(TPracticeWindow& w, TDC& dc, int& x) {
  const int y = Question.Y;
  DrawPattern(dc, x, y, Translated(Question.Text),
              {[&](int& at) { DrawUnitWord(w, UnitWords(w.TargetKind).Asked, at, y, dc); },
               [&](int& at) { DrawQuestionValue(w, at, y, QuantityOf(w, AsKind(w.GivenKind)), dc); },
               [&](int& at) { DrawUnitWord(w, UnitWords(w.GivenKind).Given, at, y, dc); },
               [&](int& at) { w.DrawFormula(at, y, dc); }});
}

// The question in black, in the large font where it fits.
void DrawQuestionLine(TPracticeWindow& w, TDC& dc) {
  TMeasuringDC measure;
  measure.SelectObject(w.LargeFont);
  int end = Question.X;
  DrawQuestion(w, measure, end);
  dc.SetTextColor(TColor::Black);
  dc.SelectObject(end <= QuestionRight ? w.LargeFont : w.SmallFont);
  int x = Question.X;
  DrawQuestion(w, dc, x);
}

}  // namespace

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
  DrawChartLabels(dc, ParticleChartLabel(PracticeSubstance(SubstanceIndex).Particles));
  DrawChartValues(dc);

  dc.SelectObject(SmallFont);
  dc.SetTextColor(Red);
  DrawScreenLine(dc, FactorInstruction);

  DrawFactorBoxes(dc);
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
