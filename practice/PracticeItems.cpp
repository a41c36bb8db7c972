#include "practice/PracticeItems.h"

#include <cstdlib>
#include <cstring>

#include "calc/NumberDisplay.h"
#include "calc/SigFigs.h"
#include "practice/Factors.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"

namespace {

// A number as DrawNumber shows it, in words: a split number reads
// "6.02 times 10 to the 23".
std::string SpokenNumber(float value) {
  char text[30];
  FormatNumberText(text, value);
  const char* exponent = std::strpbrk(text, "eE");
  if (value == 0 || !TakesSplitForm(value) || !exponent) return text;
  return std::string(text, static_cast<size_t>(exponent - text)) + " times 10 to the " + std::to_string(std::atoi(exponent + 1));
}

// A word drawn with its blanks, without them.
std::string Trimmed(const char* word) {
  std::string text = word;
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TileName(TPracticeElement element) {
  const TElementFace& face = ElementFace(element);
  return std::string(face.Symbol) + ", " + face.Name + ", " + face.MassText;
}

// The side of a factor box that is not " 1 mol ".
std::string QuantitySide(const TPracticeWindow& window, TQuantityKind kind) {
  switch (kind) {
    case KindMass:
      return SpokenNumber(window.Gfm) + " grams";
    case KindParticles:
      return SpokenNumber(static_cast<float>(Avogadro)) + " " +
             Trimmed(PracticeSubstance(window.SubstanceIndex).ParticleUnit);
    default:
      return "22.4 liters";
  }
}

std::string FactorName(const TPracticeWindow& window, TFactorCode factor) {
  const TFactorInfo& info = FactorInfo(factor);
  std::string quantity = QuantitySide(window, info.Other);
  return info.IntoMoles ? "1 mol over " + quantity : quantity + " over 1 mol";
}

}  // namespace

std::vector<TPracticeItem> PracticeItems(const TPracticeWindow& window) {
  std::vector<TPracticeItem> items;
  if (!window.HaveSubstance) return items;
  if (!window.CalcPending) {
    const TPracticeSubstance& substance = PracticeSubstance(window.SubstanceIndex);
    for (int k = 0; k < substance.TileCount; ++k) items.push_back({TileRect(k), TileName(substance.Tiles[k])});
  } else if (window.QuestionActive) {
    for (const TFactorBox& box : FactorBoxes) items.push_back({box.Box, FactorName(window, box.Factor)});
  }
  return items;
}

std::vector<TRect> BoxesOf(const std::vector<TPracticeItem>& items) {
  std::vector<TRect> boxes;
  for (const TPracticeItem& item : items) boxes.push_back(item.Box);
  return boxes;
}
