#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/practice_fixture.h"
#include "tests/support/TestCatalogue.h"
#include "tests/support/TextLayout.h"

// Manual mode in another language, from a catalogue of the tests' own:
// German words, the decimal comma, and a question whose places come in
// another order than English's.

namespace practice_test {
namespace {

using Texts = std::vector<TTextAt>;

std::vector<TTestCatalogue::TEntry> GermanEntries() {
  return {
      TTestCatalogue::DecimalComma(),
      {"How many {1}are there in {2}{3}of {4} ?", {"In {2}{3}{4} sind wie viele {1}?"}},
      {"grams ", {"Gramm "}},
      {" grams ", {" Gramm "}},
      {" mol ", {" mol "}},
      {" moles ", {" Mol "}},
      {"liters ", {"Liter "}},
      {" liters ", {" Liter "}},
      {" atoms ", {" Atome "}},
      {" molecules ", {" Moleküle "}},
      {" grams", {" Gramm"}},
      {"22.4 liters", {"22,4 Liter"}},
      {"Current weight  =  {1} grams/mole", {"Gewicht bisher:  {1} Gramm/Mol"}},
      {"{1}, {2} time", {"{1}, {2} Mal", "{1}, {2} Male"}},
      {"Start again", {"Noch einmal von vorn"}},
      {"none", {"keine"}},
      {"Number of times clicked :", {"Klicks :"}},
      {"times {1}", {"mal {1}"}},
      {"equals {1} {2} {3}", {"ergibt {1} {2} {3}"}},
      {"hydrogen", {"Wasserstoff"}},
      {"Manual mode", {"Manueller Modus"}},
      {"You exceeded the correct gram formula mass!! Try again.",
       {"Das ist mehr als die richtige Formelmasse!! Noch einmal."}},
      {"Boo!!", {"Buh!!"}},
      {"You have the correct gram formula mass!!", {"Die Formelmasse stimmt!!"}},
      {"Goody for you!!", {"Gut gemacht!!"}},
      {"This is not the correct conversion factor.  The units will not work out!!!",
       {"Das ist der falsche Umrechnungsfaktor.  Die Einheiten gehen nicht auf!!!"}},
      {"Warning!!!", {"Achtung!!!"}},
      {"You did it!!!  Be sure to copy this setup onto your paper.",
       {"Geschafft!!!  Schreib dir diesen Ansatz ab."}},
      {"Hooray!!!", {"Hurra!!!"}},
  };
}

class PracticeGermanTest : public PracticeTest {
 protected:
  TTestCatalogue german{GermanEntries()};
};

TEST_F(PracticeGermanTest, QuestionFollowsTheTranslationsOrderWithTheExponentRaisedOnTheValue) {
  Choose(Sulfur);
  window.Particles = 1.5e22f;
  Pose(KindMass, KindParticles);
  TExpectedRow question(20);
  question.Move("In ", 140, Large).Move("1,5 x 10", 140, Large).Move("22", 135, Large).Move(" Atome ", 140, Large);
  question.Formula("S", 140, Large, 5, Large).Move(" sind wie viele ", 140, Large).Move("Gramm ", 140, Large);
  question.Stay("?", 140, Large);
  EXPECT_TRUE(HasRun(TextsAt(PaintLog()), question.Texts));
}

TEST_F(PracticeGermanTest, SpokenQuestionIsTheSamePatternFilled) {
  Choose(Sulfur);
  window.Mass = 64;
  Pose(KindParticles, KindMass);
  std::vector<std::string> names;
  for (const TAccessibleItem& item : window.GetAccessibleItems()) names.push_back(item.Name);
  EXPECT_NE(std::find(names.begin(), names.end(), "In 64 Gramm S sind wie viele Atome?"), names.end());
}

TEST_F(PracticeGermanTest, FactorBoxesAndTheSetupRowWriteDecimalCommas) {
  Choose(SO2);
  window.Moles = window.CurrentMoles = 1.5f;
  Pose(KindVolume, KindMoles);
  Texts texts = TextsAt(PaintLog());
  EXPECT_TRUE(HasRun(texts, {{"64,1", 10, 180, Small}, {" Gramm", 10 + Width("64,1", Small), 180, Small}}));
  EXPECT_TRUE(HasRun(texts, {{"6,02 x 10", 125, 184, Small}}));
  EXPECT_TRUE(HasRun(texts, {{"22,4 Liter", 385, 180, Small}}));

  ClickFactor(MolesToLiters);
  TExpectedRow row(5);
  row.Move("1,5", 320, Small).Move(" mol ", 320, Small).Formula("SO2", 320, Small, 5, Small);
  row.Move(" X ", 330, Small).Stay(" 1 mol ", 340, Small).Move("22,4", 320, Small).Move(" l ", 320, Small);
  row.Move(" = ", 330, Small).Move("33,6", 330, Small).Move(" Liter ", 330, Small);
  const Texts setup = TextsAt(services.AllSurfaceOps());
  // The given fraction, drawn with the question, and the pick with its answer.
  EXPECT_TRUE(HasRun(setup, Texts(row.Texts.begin(), row.Texts.begin() + 5)));
  EXPECT_TRUE(HasRun(setup, Texts(row.Texts.begin() + 5, row.Texts.end())));
}

TEST_F(PracticeGermanTest, WeightLineIsTheTranslatedPatternAroundTheWeight) {
  Choose(SO2);
  ClickTile(1);
  TExpectedRow weight(50);
  weight.Move("Gewicht bisher:  ", 200, Large).Move("32,1", 200, Large).Stay(" Gramm/Mol", 200, Large);
  EXPECT_TRUE(HasRun(TextsAt(PaintLog()), weight.Texts));
}

TEST_F(PracticeGermanTest, TilePickTakesTheFormOfItsCount) {
  Choose(SO2);
  const struct {
    int Clicks;
    const char* Said;
  } picks[] = {{1, "O, 1 Mal. "}, {2, "O, 2 Male. "}};
  for (const auto& pick : picks) {
    ClickTile(2);
    ASSERT_EQ(window.TileClicks[1], pick.Clicks);
    EXPECT_EQ(window.GetAnnouncement().rfind(pick.Said, 0), 0u) << window.GetAnnouncement();
  }
}

TEST_F(PracticeGermanTest, TilesAndTheRestartAreSaidInTheLanguage) {
  Choose(AmmoniumCarbonate);
  std::vector<std::string> names;
  for (const TAccessibleItem& item : window.GetAccessibleItems()) names.push_back(item.Name);
  EXPECT_NE(std::find(names.begin(), names.end(), "H, Wasserstoff, 1,008"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Klicks: keine"), names.end());
  for (int i = 0; i < 7; ++i) ClickTile(4);  // past 96.09 with oxygens alone
  EXPECT_EQ(window.GetAnnouncement().rfind("Noch einmal von vorn. ", 0), 0u) << window.GetAnnouncement();
}

TEST_F(PracticeGermanTest, MessageBoxesCarryTheTranslations) {
  Choose(SO2);
  for (int i = 0; i < 5; ++i) ClickTile(2);  // 80 is past 64.06
  ClickTile(1);
  services.RandomNumbers = {KindMass, 10, KindMoles, KindMass};  // 11 grams given, moles asked
  ClickTile(2);
  ClickTile(2);
  ASSERT_TRUE(window.QuestionActive);
  ClickFactor(MolesToGrams);
  ClickFactor(GramsToMoles);
  using TShown = std::pair<std::string, std::string>;  // caption and text
  std::vector<TShown> shown;
  for (const TMessageRecord& m : services.Messages) shown.emplace_back(m.Caption, m.Text);
  EXPECT_EQ(shown, (std::vector<TShown>{
                       {"Buh!!", "Das ist mehr als die richtige Formelmasse!! Noch einmal."},
                       {"Gut gemacht!!", "Die Formelmasse stimmt!!"},
                       {"Achtung!!!", "Das ist der falsche Umrechnungsfaktor.  Die Einheiten gehen nicht auf!!!"},
                       {"Hurra!!!", "Geschafft!!!  Schreib dir diesen Ansatz ab."},
                   }));
}

TEST_F(PracticeGermanTest, TheWindowIsNamedInTheLanguage) {
  TPracticeWindow named(nullptr);
  EXPECT_EQ(named.GetTitle(), "Manueller Modus");
}

// Translations longer than English's, where the screens have least room.
std::vector<TTestCatalogue::TEntry> LongEntries() {
  return {
      TTestCatalogue::DecimalComma(),
      {"Current weight  =  {1} grams/mole", {"Bisher zusammengezähltes Gewicht  =  {1} Gramm pro Mol"}},
      {"Find the gram formula mass.", {"Ermittle die molare Masse der Verbindung."}},
      {"Click on the symbols the number of times you want to use them.",
       {"Klicke so oft auf die Symbole der Elemente, wie sie in der Formel vorkommen."}},
      {"Number of times clicked :", {"Anzahl der bisherigen Klicks auf jedes Symbol :"}},
      {"Click on the conversion factors you want to use above.",
       {"Klicke oben der Reihe nach auf die Umrechnungsfaktoren, die du verwenden möchtest."}},
      {"How many {1}are there in {2}{3}of {4} ?", {"Wie viele {1}sind in {2}{3}der Verbindung {4} enthalten ?"}},
      {"grams ", {"Grammes "}},
      {" grams ", {" Grammes "}},
      {"moles ", {"Stoffmengen "}},
      {" moles ", {" Mol Stoff "}},
      {" mol ", {" Mol Stoff "}},
      {"liters ", {"Liter Gas "}},
      {" liters ", {" Liter Gas "}},
      {" l ", {" Liter "}},
      {" molecules ", {" Moleküle Gas "}},
      {" frm unt ", {" Formeleinheiten "}},
      {" form unts ", {" Formeleinheiten "}},
      {" atoms ", {" Schwefelatome "}},
      {" grams", {" Grammes par mole"}},
      {"22.4 liters", {"22,4 Liter Gas bei Normbedingungen"}},
      {" 1 mol", {" 1 Mol Stoff"}},
      {"      1 mol", {"      1 Mol Stoff"}},
      {" X ", {" mal "}},
      {" = ", {" ergibt "}},
  };
}

// The picture with each text drawn transparent.
TDrawLog Transparent(TDrawLog picture) {
  for (TDrawOp& op : picture) op.BackgroundMode = TRANSPARENT;
  return picture;
}

// Where a chart entry is kept.
float& Entry(TPracticeWindow& window, int kind) {
  float* entries[] = {&window.Mass, &window.Moles, &window.Particles, &window.Volume};
  return *entries[kind];
}

// The screens at their fullest, each checked on the way, the ones behind
// the message boxes too.
class PracticeLongTextsTest : public PracticeTest {
 protected:
  // The client on a projector's 1024 by 768 screen, below the menu and the control bar.
  const TRect Page{0, 0, 1024, 440};

  PracticeLongTextsTest() {
    services.Shown = &window;
    services.ShownPainted = [this](TWindow&) { Check("behind a message box"); };
  }

  // The window's picture as it stands, and a paint of the screen afresh
  // with every text drawn once: checked as if transparent, since a text
  // whose cell paints out another's still hides it.
  void Check(const std::string& step) {
    if (window.IsInvalid()) window.PaintInvalid();
    EXPECT_TRUE(TextsApartAndInside(window.Picture(), Page)) << Stage << ", " << step;
    TRecordingDC fresh;
    TRect rect = window.GetClientRect();
    window.Paint(fresh, false, rect);
    EXPECT_TRUE(TextsApartAndInside(Transparent(fresh.Log()), Page)) << Stage << ", " << step << ", painted afresh";
  }

  void Build(unsigned substance, const std::vector<int>& tileClicks) {
    Stage = "building substance " + std::to_string(substance);
    Choose(substance);
    for (size_t tile = 0; tile < tileClicks.size(); ++tile) {
      for (int click = 0; click < tileClicks[tile]; ++click) {
        ClickTile(static_cast<int>(tile) + 1);
        Check("tile " + std::to_string(tile));
      }
    }
  }

  // The question from given to asked with every other entry of the chart
  // known, answered by its right factors.
  void Answer(int asked, int given) {
    Stage = "substance " + std::to_string(window.SubstanceIndex) + ", " + std::to_string(given) + " to " +
            std::to_string(asked);
    const float fullest[] = {96.1f, 1.5f, 9.03e23f, 33.6f};
    for (int kind = 0; kind < 4; ++kind) Entry(window, kind) = kind == asked ? 0 : fullest[kind];
    window.CurrentMoles = window.Moles;
    const size_t firstSurface = services.WindowSurfaces.size();
    Pose(asked, given);
    Check("posed");
    for (int pick = 0; window.QuestionActive && pick < 3; ++pick) {
      const TFactorBox* box = &window.FactorBoxesShown[0];
      while (box->Factor != window.Route[window.Step]) ++box;
      window.EvLButtonUp(0, CentreOf(box->Box));
      Check("pick " + std::to_string(pick));
    }
    EXPECT_FALSE(window.QuestionActive) << Stage;
    // The setup row, drawn piece by piece onto the window.
    TDrawLog row;
    for (size_t i = firstSurface; i < services.WindowSurfaces.size(); ++i)
      row.insert(row.end(), services.WindowSurfaces[i]->begin(), services.WindowSurfaces[i]->end());
    EXPECT_TRUE(TextsApartAndInside(Transparent(row), Page)) << Stage << ", the setup row";
  }

  TTestCatalogue longTexts{LongEntries()};
  std::string Stage;
};

TEST_F(PracticeLongTextsTest, FullestScreensKeepTheirTextsApartAndInside) {
  // Each count under its tile before the last click.
  Build(AmmoniumCarbonate, {8, 1, 2, 3});
  for (unsigned substance : {SO2, AmmoniumCarbonate, Sulfur}) {
    Choose(substance);
    const int kinds = window.IsGas ? 4 : 3;
    for (int asked = 0; asked < kinds; ++asked) {
      for (int given = 0; given < kinds; ++given) {
        if (asked != given) Answer(asked, given);
      }
    }
  }
  EXPECT_EQ(services.UnansweredDialogs, 0);
}

TEST_F(PracticeLongTextsTest, WiderBoxesAreWhereTheyAreDrawnClickedAndRead) {
  Choose(SO2);
  window.Moles = window.CurrentMoles = 2;
  Pose(KindVolume, KindMoles);
  const TFactorBoxes& boxes = window.FactorBoxesShown;
  EXPECT_GT(boxes[0].Box.Width(), FactorBoxes[0].Box.Width());
  for (int i = 0; i < FactorBoxCount; ++i) {
    EXPECT_EQ(boxes[i].Box.top, FactorBoxes[i].Box.top);
    EXPECT_EQ(boxes[i].Box.bottom, FactorBoxes[i].Box.bottom);
    // Apart, left to right in each row.
    if (FactorColumn(i) > 0) {
      EXPECT_LT(boxes[i - 1].Box.right, boxes[i].Box.left) << i;
    }
  }
  const TDrawLog log = PaintLog();
  // Every text of the boxes' band inside its box.
  for (const TDrawOp& text : TextsOf(log)) {
    if (text.Y < FactorBoxes[0].Box.top || text.Y2 > FactorBoxes[3].Box.bottom) continue;
    const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const TFactorBox& box) {
      return box.Box.left <= text.X && text.X2 <= box.Box.right && box.Box.top <= text.Y && text.Y2 <= box.Box.bottom;
    });
    EXPECT_TRUE(inside) << '"' << text.Text << "\" at " << text.X << ", " << text.Y;
  }
  std::vector<TDrawOp> frames = OpsOf(log, TDrawOp::RectangleOp);
  std::vector<TRect> buttons;
  for (const TAccessibleItem& item : window.GetAccessibleItems()) {
    if (item.Role == TAccessibleItem::Button) buttons.push_back(item.Bounds);
  }
  ASSERT_EQ(frames.size(), 6u);
  ASSERT_EQ(buttons.size(), 6u);
  for (int i = 0; i < FactorBoxCount; ++i) {
    EXPECT_EQ((TRect{frames[i].X, frames[i].Y, frames[i].X2, frames[i].Y2}), boxes[i].Box) << i;
    EXPECT_EQ(buttons[i], boxes[i].Box) << i;
  }
  // Moles to liters, clicked where only the moved box is.
  const TPoint click{boxes[2].Box.right - 3, boxes[2].Box.top + 3};
  ASSERT_GT(click.x, FactorBoxes[2].Box.right);
  window.EvLButtonUp(0, click);
  EXPECT_NE(window.Volume, 0);
  ASSERT_FALSE(services.Messages.empty());
  EXPECT_EQ(services.Messages.back().Caption, "Hooray!!!");
}

}  // namespace
}  // namespace practice_test
