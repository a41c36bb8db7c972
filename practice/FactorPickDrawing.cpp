#include "calc/Quantities.h"
#include "platform/DC.h"
#include "practice/Factors.h"
#include "practice/PracticeAccessible.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

// The setup row: numerators, signs and answers, bars and denominators.
constexpr int NumeratorY = 320;
constexpr int SignY = 330;
constexpr int DenominatorY = 340;

}  // namespace

void TPracticeWindow::DrawPickedFactor(int factor, TDC& dc) {
  const TFactorInfo& info = FactorInfo(factor);
  int molY = info.IntoMoles ? NumeratorY : DenominatorY;
  int quantityY = info.IntoMoles ? DenominatorY : NumeratorY;

  DrawAndAdvance(dc, SetupX, SignY, " X ");
  dc.MoveTo(SetupX, DenominatorY);
  // The " 1 mol " does not widen the fraction: the bar spans the quantity.
  dc.TextOut(SetupX, molY, " 1 mol ");
  if (factor == LitersToMoles) {
    DrawAndAdvance(dc, SetupX, quantityY, " 22.4 l ");
  } else {
    DrawNumber(SetupX, quantityY, AmountPerMole(info.Other, Gfm), dc);
    DrawUnitWord(*this, UnitWords(info.Other).Short, SetupX, quantityY, dc);
  }
  dc.LineTo(SetupX, DenominatorY);
  DrawnSetups.push_back(SpokenPickedFactor(*this, factor));
}

void TPracticeWindow::DrawAnswer(int factor, TDC& dc) {
  TQuantityKind answered = ResultKind(factor);
  DrawAndAdvance(dc, SetupX, SignY, " = ");
  DrawNumber(SetupX, SignY, QuantityOf(*this, answered), dc);
  DrawUnitWord(*this, UnitWords(answered).Given, SetupX, SignY, dc);
  DrawFormula(SetupX, SignY, dc);
  DrawnSetups.push_back(SpokenAnswer(*this, factor));
}
