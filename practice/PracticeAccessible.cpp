#include "practice/PracticeAccessible.h"

#include "calc/AccessibleLines.h"
#include "calc/Announcements.h"
#include "calc/ParticleWords.h"
#include "calc/Quantities.h"
#include "calc/ScreenTexts.h"
#include "calc/SpokenText.h"
#include "calc/StartPrompt.h"
#include "platform/Translation.h"
#include "practice/Factors.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

float Given(const TPracticeWindow& window) { return QuantityOf(window, static_cast<TQuantityKind>(window.GivenKind)); }

std::string QuestionLine(const TPracticeWindow& window) {
  return SpokenPhrase({Filled(Translated(Question.Text),
                              {ShownUnit(window, UnitWords(window.TargetKind).Asked), SpokenNumber(Given(window)),
                               ShownUnit(window, UnitWords(window.GivenKind).Given), SpokenFormula(window.Formula)})});
}

std::string WeightSaid(const TPracticeWindow& window) {
  return SpokenPhrase({Filled(Translated(WeightLine.Text), {SpokenNumber(window.CurrentWeight)})});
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
  // Translators: said after "Number of times clicked :" while no tile has been clicked.
  return SpokenPhrase({Translated(ClicksCaption.Text), counts.empty() ? Translated("none") : counts});
}

void AddBuilderLines(std::vector<TAccessibleItem>& items, const TPracticeWindow& window) {
  items.push_back(TextLine(window, WeightLine, WeightSaid(window)));
  items.push_back(TextLine(window, BuilderTask));
  items.push_back(TextLine(window, BuilderInstruction));
  items.push_back(TextLine(window, ClicksCaption, ClicksLine(window)));
}

void AddExerciseLines(std::vector<TAccessibleItem>& items, const TPracticeWindow& window) {
  items.push_back(GfmLine(window));
  AddChartLines(items, window, ParticleChartLabel(PracticeSubstance(window.SubstanceIndex).Particles));
  // The line takes in the given value's raised exponent.
  items.push_back(TextLine(window, QuestionLine(window), Question.X, Question.Y - QuestionExponentRise,
                           Question.Height + QuestionExponentRise));
  items.push_back(TextLine(window, FactorInstruction));
  items.push_back(TextLine(window, SpokenSetupRow(window), SetupRowX, SetupRowTop, SetupRowHeight));
}

}  // namespace

std::string SpokenPickedFactor(const TPracticeWindow& window, int factor) {
  const TFactorInfo& info = FactorInfo(factor);
  // As the pick is drawn: liters into moles as a text of its own.
  std::string other = factor == LitersToMoles
                          ? SpokenPhrase({LocalText(MolarVolumeText)})
                          : SpokenPhrase({SpokenNumber(AmountPerMole(info.Other, window.Gfm)),
                                          ShownUnit(window, UnitWords(info.Other).Short)});
  // Translators: said for a conversion factor added to the setup; {1} is the factor, "1 mol over 64.1 grams".
  return Filled(Translated("times {1}"), {SpokenMolFraction(info.IntoMoles, other)});
}

std::string SpokenAnswer(const TPracticeWindow& window, int factor) {
  TQuantityKind answered = ResultKind(factor);
  // Translators: said for the answer that ends a setup: {1} is the number, {2} its unit, {3} the formula.
  return SpokenPhrase({Filled(Translated("equals {1} {2} {3}"),
                              {SpokenNumber(QuantityOf(window, answered)), ShownUnit(window, UnitWords(answered).Given),
                               SpokenFormula(window.Formula)})});
}

std::string SpokenSetupRow(const TPracticeWindow& window) {
  std::string row = SpokenPhrase({SpokenNumber(Given(window)), ShownUnit(window, UnitWords(window.GivenKind).Short),
                                  SpokenFormula(window.Formula)});
  for (const std::string& piece : window.DrawnSetups) row += " " + piece;
  return row;
}

std::string TilePickAnnouncement(const TPracticeWindow& window, int k) {
  const char* symbol = ElementFace(PracticeSubstance(window.SubstanceIndex).Tiles[k]).Symbol;
  const int clicks = window.TileClicks[k];
  // Translators: said when an element's tile is clicked: {1} is the element's symbol, {2} how many times its tile
  // has been clicked.
  const char* pick = TranslatedPlural("{1}, {2} time", "{1}, {2} times", static_cast<unsigned long>(clicks));
  return SpokenSentences({Filled(pick, {symbol, std::to_string(clicks)}), WeightSaid(window)});
}

std::string RestartAnnouncement(const TPracticeWindow& window) {
  // Translators: said when the weight went past the gram formula mass and the clicks start from nothing.
  return SpokenSentences({Translated("Start again"), WeightSaid(window)});
}

std::vector<TAccessibleItem> TPracticeWindow::GetAccessibleItems() const {
  if (!HaveSubstance) return {StartPromptLine(*this)};
  std::vector<TAccessibleItem> items{SubstanceLine(*this)};
  if (CalcPending)
    AddExerciseLines(items, *this);
  else
    AddBuilderLines(items, *this);
  // The focus index counts within PracticeItems, the same list as buttons, and not within the
  // longer list returned here. With no focus it is -1, which equals no i.
  int focused = FocusedItem();
  std::vector<TPracticeItem> buttons = PracticeItems(*this);
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
    items.push_back({TAccessibleItem::Button, buttons[i].Name, buttons[i].Box, i == focused});
  return items;
}

// As Space on the item does: a click at its centre.
void TPracticeWindow::PressAccessibleItem(size_t index) {
  std::vector<TAccessibleItem> items = GetAccessibleItems();
  // The index counts text lines as well as buttons. A text line, or an index left over from a
  // longer list, does nothing.
  if (index >= items.size() || items[index].Role != TAccessibleItem::Button) return;
  EvLButtonUp(0, CentreOf(items[index].Bounds));
}
