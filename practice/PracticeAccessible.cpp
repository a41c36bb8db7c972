#include "practice/PracticeAccessible.h"

#include "calc/AccessibleLines.h"
#include "calc/Announcements.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SpokenText.h"
#include "calc/StartPrompt.h"
#include "practice/Factors.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

// A unit word of UnitWords; the particle word is the substance's.
const char* Unit(const TPracticeWindow& window, const char* word) {
  return word ? word : PracticeSubstance(window.SubstanceIndex).ParticleUnit;
}

float Given(const TPracticeWindow& window) { return QuantityOf(window, static_cast<TQuantityKind>(window.GivenKind)); }

std::string QuestionLine(const TPracticeWindow& window) {
  return SpokenPhrase({QuestionStart.Text, Unit(window, UnitWords(window.TargetKind).Asked), QuestionMiddle,
                       SpokenNumber(Given(window)), Unit(window, UnitWords(window.GivenKind).Given), QuestionOf,
                       SpokenFormula(window.Formula), QuestionEnd});
}

std::string WeightLine(const TPracticeWindow& window) {
  return SpokenPhrase({WeightCaption.Text, SpokenNumber(window.CurrentWeight), WeightUnit});
}

// The counts under the tiles; a count of 0 is not drawn.
std::string ClicksLine(const TPracticeWindow& window) {
  const TPracticeSubstance& substance = PracticeSubstance(window.SubstanceIndex);
  std::string counts;
  for (int k = 0; k < substance.TileCount; ++k) {
    if (window.TileClicks[k] == 0) continue;
    if (!counts.empty()) counts += ", ";
    counts += SpokenPhrase({ElementFace(substance.Tiles[k]).Symbol, std::to_string(window.TileClicks[k])});
  }
  return SpokenPhrase({ClicksCaption.Text, counts.empty() ? "none" : counts});
}

void AddBuilderLines(std::vector<TAccessibleItem>& items, const TPracticeWindow& window) {
  items.push_back(TextLine(window, WeightCaption, WeightLine(window)));
  items.push_back(TextLine(window, BuilderTask));
  items.push_back(TextLine(window, BuilderInstruction));
  items.push_back(TextLine(window, ClicksCaption, ClicksLine(window)));
}

void AddExerciseLines(std::vector<TAccessibleItem>& items, const TPracticeWindow& window) {
  items.push_back(GfmLine(window));
  AddChartLines(items, window, PracticeSubstance(window.SubstanceIndex).ParticleHeading);
  // The line takes in the given value's raised exponent.
  items.push_back(TextLine(window, QuestionLine(window), QuestionStart.X, QuestionStart.Y - QuestionExponentRise,
                           QuestionStart.Height + QuestionExponentRise));
  items.push_back(TextLine(window, FactorInstruction));
  items.push_back(TextLine(window, SpokenSetupRow(window), SetupRowX, SetupRowTop, SetupRowHeight));
}

}  // namespace

std::string SpokenPickedFactor(const TPracticeWindow& window, int factor) {
  const TFactorInfo& info = FactorInfo(factor);
  // As the pick is drawn: liters into moles as a text of its own.
  std::string other = factor == LitersToMoles ? SpokenPhrase({MolarVolumeText})
                                              : SpokenPhrase({SpokenNumber(AmountPerMole(info.Other, window.Gfm)),
                                                              Unit(window, UnitWords(info.Other).Short)});
  return "times " + SpokenMolFraction(info.IntoMoles, other);
}

std::string SpokenAnswer(const TPracticeWindow& window, int factor) {
  TQuantityKind answered = ResultKind(factor);
  return SpokenPhrase({"equals", SpokenNumber(QuantityOf(window, answered)), Unit(window, UnitWords(answered).Given),
                       SpokenFormula(window.Formula)});
}

std::string SpokenSetupRow(const TPracticeWindow& window) {
  std::string row = SpokenPhrase(
      {SpokenNumber(Given(window)), Unit(window, UnitWords(window.GivenKind).Short), SpokenFormula(window.Formula)});
  for (const std::string& piece : window.DrawnSetups) row += " " + piece;
  return row;
}

std::string TilePickAnnouncement(const TPracticeWindow& window, int k) {
  const char* symbol = ElementFace(PracticeSubstance(window.SubstanceIndex).Tiles[k]).Symbol;
  int clicks = window.TileClicks[k];
  return SpokenSentences({std::string(symbol) + ", " + std::to_string(clicks) + (clicks == 1 ? " time" : " times"),
                          WeightLine(window)});
}

std::string RestartAnnouncement(const TPracticeWindow& window) {
  return SpokenSentences({"Start again", WeightLine(window)});
}

std::vector<TAccessibleItem> TPracticeWindow::GetAccessibleItems() const {
  if (!HaveSubstance) return {StartPromptLine(*this)};
  std::vector<TAccessibleItem> items{SubstanceLine(*this)};
  if (CalcPending)
    AddExerciseLines(items, *this);
  else
    AddBuilderLines(items, *this);
  int focused = FocusedItem();
  std::vector<TPracticeItem> buttons = PracticeItems(*this);
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
    items.push_back({TAccessibleItem::Button, buttons[i].Name, buttons[i].Box, i == focused});
  return items;
}

// As Space on the item does: a click at its centre.
void TPracticeWindow::PressAccessibleItem(size_t index) {
  std::vector<TAccessibleItem> items = GetAccessibleItems();
  if (index >= items.size() || items[index].Role != TAccessibleItem::Button) return;
  EvLButtonUp(0, CentreOf(items[index].Bounds));
}
