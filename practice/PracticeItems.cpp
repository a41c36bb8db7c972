#include "practice/PracticeItems.h"

#include "calc/AccessibleLines.h"
#include "calc/SpokenText.h"
#include "platform/LocalNumbers.h"
#include "platform/Translation.h"
#include "practice/Factors.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

std::string TileName(TPracticeElement element) {
  const TElementFace& face = ElementFace(element);
  return std::string(face.Symbol) + ", " + Translated(face.Name) + ", " + LocalDecimals(face.MassText);
}

// The side of a factor box that is not 1 mol.
std::string QuantitySide(const TPracticeWindow& window, TQuantityKind kind) {
  switch (kind) {
    case KindMass:
      return SpokenPhrase({SpokenNumber(window.Gfm), Translated(BoxGramsUnit)});
    case KindParticles:
      return SpokenPhrase({SpokenNumber(static_cast<float>(Avogadro)), ShownUnit(window, nullptr)});
    default:
      return LocalText(BoxMolarVolume);
  }
}

std::string FactorName(const TPracticeWindow& window, TFactorCode factor) {
  const TFactorInfo& info = FactorInfo(factor);
  return SpokenMolFraction(info.IntoMoles, QuantitySide(window, info.Other));
}

}  // namespace

std::vector<TPracticeItem> PracticeItems(const TPracticeWindow& window) {
  std::vector<TPracticeItem> items;
  if (!window.HaveSubstance) return items;
  if (!window.CalcPending) {
    const TPracticeSubstance& substance = PracticeSubstance(window.SubstanceIndex);
    for (int k = 0; k < substance.TileCount; ++k) items.push_back({TileRect(k), TileName(substance.Tiles[k])});
  } else if (window.QuestionActive) {
    for (const TFactorBox& box : window.FactorBoxesShown) items.push_back({box.Box, FactorName(window, box.Factor)});
  }
  return items;
}

std::vector<TRect> BoxesOf(const std::vector<TPracticeItem>& items) {
  std::vector<TRect> boxes;
  for (const TPracticeItem& item : items) boxes.push_back(item.Box);
  return boxes;
}
