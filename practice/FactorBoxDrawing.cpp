#include <algorithm>

#include "calc/Quantities.h"
#include "platform/DC.h"
#include "practice/Factors.h"
#include "practice/MeasuringDC.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

constexpr TColor Green{0, 255, 0};

// Where a box's fraction stands in it: the quantity from QuantityDX past the
// box's left edge, its bar as long as the quantity, and the 1 mol text from
// MolDX, which does not widen the bar. In the order of FactorBoxes.
struct TFactorFace {
  int QuantityDX;
  int QuantityY;
  int BarY;
  const char* MolText;
  int MolDX;
  int MolY;
};
// Translators: the 1 mol of a conversion factor; the blanks before it put it under the number above or over the
// number below.
constexpr const char* MolUnderNumber = ForTranslation(" 1 mol");
// Translators: the 1 mol of a conversion factor with Avogadro's number; the blanks before it put it under the
// middle of the number.
constexpr const char* MolUnderAvogadro = ForTranslation("      1 mol");
constexpr TFactorFace FactorFaces[FactorBoxCount] = {
    {5, 180, 200, MolUnderNumber, 5, 203},  {5, 184, 203, MolUnderAvogadro, 5, 204},
    {5, 180, 200, MolUnderNumber, 10, 203}, {5, 260, 255, MolUnderNumber, 5, 235},
    {5, 260, 255, MolUnderAvogadro, 5, 235}, {5, 260, 255, MolUnderNumber, 10, 235},
};
// The room a box keeps right of its texts.
constexpr int RightMargin = 5;

// The quantity of a factor's side that is not 1 mol, drawn at x; x moves past it.
void DrawQuantity(TPracticeWindow& w, TQuantityKind kind, int& x, int y, TDC& dc) {
  switch (kind) {
    case KindMass:
      w.DrawNumber(x, y, w.Gfm, dc);
      DrawAndAdvance(dc, x, y, Translated(BoxGramsUnit));
      break;
    case KindParticles:
      w.DrawNumber(x, y, static_cast<float>(Avogadro), dc);
      DrawUnitWord(w, nullptr, x, y, dc);
      break;
    default:
      DrawAndAdvance(dc, x, y, LocalText(BoxMolarVolume));
      break;
  }
}

}  // namespace

void TPracticeWindow::LayOutFactorBoxes() {
  TMeasuringDC measure;
  measure.SelectObject(SmallFont);
  std::array<int, FactorColumnCount> needs{};
  for (int i = 0; i < FactorBoxCount; ++i) {
    const TFactorFace& face = FactorFaces[i];
    int quantityEnd = face.QuantityDX;
    DrawQuantity(*this, FactorInfo(FactorBoxes[i].Factor).Other, quantityEnd, face.QuantityY, measure);
    const int molEnd = face.MolDX + measure.GetTextExtent(Translated(face.MolText)).cx;
    int& need = needs[FactorColumn(i)];
    need = std::max({need, quantityEnd + RightMargin, molEnd + RightMargin});
  }
  FactorBoxesShown = FactorBoxesWidened(needs);
}

void TPracticeWindow::DrawFactorBoxes(TDC& dc) {
  dc.SelectObject(ThickPen);
  for (const TFactorBox& box : FactorBoxesShown) dc.Rectangle(box.Box.left, box.Box.top, box.Box.right, box.Box.bottom);
  dc.SelectObject(ThinPen);

  dc.SetTextColor(Green);
  for (int i = 0; i < FactorBoxCount; ++i) {
    const TFactorFace& face = FactorFaces[i];
    const TFactorBox& box = FactorBoxesShown[i];
    const int quantityX = box.Box.left + face.QuantityDX;
    int x = quantityX;
    DrawQuantity(*this, FactorInfo(box.Factor).Other, x, face.QuantityY, dc);
    dc.MoveTo(quantityX, face.BarY);
    dc.LineTo(x, face.BarY);
    dc.TextOut(box.Box.left + face.MolDX, face.MolY, Translated(face.MolText));
  }
}
