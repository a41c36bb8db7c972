#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "calc/QuantityKind.h"
#include "practice/FactorExercise.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "platform/Translation.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TextLayout.h"

// Every screen of both modes, at its fullest, in every language of po/:
// each text stands apart from the others and inside the client, in the
// real advances of the program's face.

namespace {

// The radio buttons of the substance choices, and of the quantity to find.
constexpr int FirstSubstanceButton = 501;
constexpr int FirstTargetButton = 511;
constexpr int AutoSubstanceCount = 7;
constexpr unsigned NewQuantityCommands[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME};

// The counts of each tile, left to right, that build each Manual substance.
const std::vector<int> TileCounts[] = {{1, 2}, {8, 1, 2, 3}, {3, 1, 1}, {2}, {2, 6, 1}, {1, 1}, {1}};

// The widest entries: the largest the entry takes, and small ones whose
// conversions have negative exponents.
const char* const LargeEntries[] = {"8.88E+13", "8.88E+11", "8.88E+35", "8.88E+13"};
const char* const SmallEntries[] = {"1.11E-20", "1.11E-20", "1.11", "1.11E-20"};

// The client on a projector's 1024 by 768 screen, below the menu and the
// control bar, with room to spare: English reaches x 828.
const TRect Page{0, 0, 1024, 440};

class TranslatedScreensTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_EQ(UseLanguage(GetParam()), std::string(GetParam()) != "en");
    application.InitInstance();
    frame = dynamic_cast<TStoikonWindow*>(application.GetMainWindow());
    ASSERT_NE(frame, nullptr);
  }
  void TearDown() override { UseLanguage("en"); }

  // Runs the command, repaints what it left invalid, and checks the screen
  // both before the repaint and after it.
  void Command(unsigned id, const std::string& step) {
    frame->RouteCommand(id);
    CheckScreen(step);
    TWindow* client = frame->GetClientWindow();
    if (client->IsInvalid()) client->PaintInvalid();
    CheckScreen(step + ", repainted");
  }

  void CheckScreen(const std::string& step) {
    TWindow* client = frame->GetClientWindow();
    EXPECT_TRUE(TextsApartAndInside(client->Picture(), Page)) << GetParam() << ": " << step;
  }

  void Choose(int substance) {
    fake.DialogAnswers.push_back(TDialogAnswer::Check(FirstSubstanceButton + substance));
    Command(CM_NEWSUBSTANCE, "substance " + std::to_string(substance));
  }

  TFakeServices fake;
  TMyApp application;
  TStoikonWindow* frame = nullptr;
};

TEST_P(TranslatedScreensTest, AutoModeFromEveryQuantityOfEverySubstance) {
  frame->RouteCommand(CM_AUTO);
  for (const char* const* entries : {LargeEntries, SmallEntries}) {
    for (int substance = 0; substance < AutoSubstanceCount; ++substance) {
      for (int given = KindMass; given <= KindVolume; ++given) {
        Choose(substance);
        ASSERT_EQ(frame->GetClientWindow(), frame->DrawWindow);
        const TDrawWindow& window = *frame->DrawWindow;
        if (given == KindVolume && !window.IsGas) continue;
        const std::string step = "substance " + std::to_string(substance) + " from " + entries[given];
        fake.DialogAnswers.push_back(TDialogAnswer::Type(entries[given]));
        Command(NewQuantityCommands[given], step);
        for (int target = KindMass; target <= KindVolume; ++target) {
          if (target == given || (target == KindVolume && !window.IsGas)) continue;
          fake.DialogAnswers.push_back(TDialogAnswer::Check(FirstTargetButton + target));
          Command(CM_CALCULATE, step + " to " + std::to_string(target));
        }
      }
    }
  }
  EXPECT_EQ(fake.UnansweredDialogs, 0);
}

TEST_P(TranslatedScreensTest, ManualModeThroughEveryQuestionOfEverySubstance) {
  frame->RouteCommand(CM_MANUAL);
  for (int substance = 0; substance < static_cast<int>(std::size(TileCounts)); ++substance) {
    Choose(substance);
    ASSERT_EQ(frame->GetClientWindow(), frame->PracticeWindow);
    TPracticeWindow& window = *frame->PracticeWindow;
    const std::string step = "substance " + std::to_string(substance);
    for (size_t tile = 0; tile < TileCounts[substance].size(); ++tile) {
      for (int click = 0; click < TileCounts[substance][tile]; ++click) {
        const TRect rect = TileRect(static_cast<int>(tile));
        window.EvLButtonUp(0, TPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        if (window.IsInvalid()) window.PaintInvalid();
        CheckScreen(step + " tile " + std::to_string(tile));
      }
    }
    ASSERT_TRUE(window.QuestionActive) << step;
    // Each question answered by its right factors, the screen checked after each.
    for (int pick = 0; window.QuestionActive && pick < 12; ++pick) {
      int box = 0;
      while (window.FactorBoxesShown[box].Factor != window.Route[window.Step]) ++box;
      const TRect& rect = window.FactorBoxesShown[box].Box;
      window.EvLButtonUp(0, TPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
      if (window.IsInvalid()) window.PaintInvalid();
      CheckScreen(step + " pick " + std::to_string(pick));
    }
    EXPECT_FALSE(window.QuestionActive) << step;
  }
  EXPECT_EQ(fake.UnansweredDialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreensTest, testing::Values("en", "de", "es", "fr", "pt_BR"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
