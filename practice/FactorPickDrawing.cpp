#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "platform/DC.h"
#include "platform/Translation.h"
#include "practice/Factors.h"
#include "practice/PracticeAccessible.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

void TPracticeWindow::DrawPickedFactor(int factor, TDC& dc) {
  const TFactorInfo& info = FactorInfo(factor);
  int molY = info.IntoMoles ? SetupNumeratorY : SetupDenominatorY;
  int quantityY = info.IntoMoles ? SetupDenominatorY : SetupNumeratorY;

  // Translators: the multiplication sign between the fractions of a setup, with the blanks of the layout.
  DrawAndAdvance(dc, SetupX, SetupSignY, Translated(" X "));
  dc.MoveTo(SetupX, SetupDenominatorY);
  // The 1 mol does not widen the fraction: the bar spans the quantity.
  dc.TextOut(SetupX, molY, LocalText(OneMol).c_str());
  if (factor == LitersToMoles) {
    DrawAndAdvance(dc, SetupX, quantityY, LocalText(MolarVolumeText));
  } else {
    DrawNumber(SetupX, quantityY, AmountPerMole(info.Other, Gfm), dc);
    DrawUnitWord(*this, UnitWords(info.Other).Short, SetupX, quantityY, dc);
  }
  dc.LineTo(SetupX, SetupDenominatorY);
  DrawnSetups.push_back(SpokenPickedFactor(*this, factor));
}

void TPracticeWindow::DrawAnswer(int factor, TDC& dc) {
  TQuantityKind answered = ResultKind(factor);
  // Translators: the equals sign before the answer of a setup, with the blanks of the layout.
  DrawAndAdvance(dc, SetupX, SetupSignY, Translated(" = "));
  DrawNumber(SetupX, SetupSignY, QuantityOf(*this, answered), dc);
  DrawUnitWord(*this, UnitWords(answered).Given, SetupX, SetupSignY, dc);
  DrawFormula(SetupX, SetupSignY, dc);
  DrawnSetups.push_back(SpokenAnswer(*this, factor));
}
