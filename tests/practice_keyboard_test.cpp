#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/Quantities.h"
#include "practice/FactorExercise.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeItems.h"
#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

std::vector<TRect> FourTiles() { return {TileRect(0), TileRect(1), TileRect(2), TileRect(3)}; }

std::vector<TRect> SixBoxes() {
  std::vector<TRect> boxes;
  for (const TFactorBox& box : FactorBoxes) boxes.push_back(box.Box);
  return boxes;
}

enum TLayout { Tiles, Boxes, Empty };
// Factor boxes in reading order.
enum { TopLeft, TopMiddle, TopRight, BottomLeft, BottomMiddle, BottomRight };

struct TargetCase {
  const char* Name;
  TLayout Layout;
  int Focused;
  unsigned Key;
  unsigned ModKeys;
  std::optional<int> Target;
};

class FocusTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(FocusTargetTest, KeyTakesTheFocusWhereItShould) {
  const TargetCase& c = GetParam();
  std::vector<TRect> items = c.Layout == Tiles ? FourTiles() : c.Layout == Boxes ? SixBoxes() : std::vector<TRect>{};
  EXPECT_EQ(FocusTarget(c.Key, c.ModKeys, c.Focused, items), c.Target);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusTargetTest,
    testing::Values(
        TargetCase{"TabFromNoneTakesTheFirst", Tiles, -1, VK_TAB, 0, 0},
        TargetCase{"TabTakesTheNext", Tiles, 1, VK_TAB, 0, 2},
        TargetCase{"TabWrapsToTheFirst", Tiles, 3, VK_TAB, 0, 0},
        TargetCase{"ShiftTabFromNoneTakesTheLast", Tiles, -1, VK_TAB, MK_SHIFT, 3},
        TargetCase{"ShiftTabTakesThePrevious", Tiles, 2, VK_TAB, MK_SHIFT, 1},
        TargetCase{"ShiftTabWrapsToTheLast", Tiles, 0, VK_TAB, MK_SHIFT, 3},
        TargetCase{"TabWrapsOverTheBoxes", Boxes, BottomRight, VK_TAB, 0, TopLeft},
        TargetCase{"TabGoesFromTheTopRowToTheBottomRow", Boxes, TopRight, VK_TAB, 0, BottomLeft},
        TargetCase{"HomeTakesTheFirst", Tiles, 2, VK_HOME, 0, 0},
        TargetCase{"EndTakesTheLast", Boxes, TopLeft, VK_END, 0, BottomRight},
        TargetCase{"HomeFromNone", Boxes, -1, VK_HOME, 0, TopLeft},
        TargetCase{"EndFromNone", Tiles, -1, VK_END, 0, 3},
        TargetCase{"RightTakesTheNextTile", Tiles, 0, VK_RIGHT, 0, 1},
        TargetCase{"LeftTakesThePreviousTile", Tiles, 2, VK_LEFT, 0, 1},
        TargetCase{"LeftOfTheFirstTileStays", Tiles, 0, VK_LEFT, 0, 0},
        TargetCase{"RightOfTheLastTileStays", Tiles, 3, VK_RIGHT, 0, 3},
        TargetCase{"UpFromATileStays", Tiles, 1, VK_UP, 0, 1},
        TargetCase{"DownFromATileStays", Tiles, 1, VK_DOWN, 0, 1},
        TargetCase{"ArrowFromNoneTakesTheFirst", Boxes, -1, VK_DOWN, 0, TopLeft},
        TargetCase{"RightStaysInTheRow", Boxes, TopLeft, VK_RIGHT, 0, TopMiddle},
        TargetCase{"RightInTheBottomRow", Boxes, BottomMiddle, VK_RIGHT, 0, BottomRight},
        TargetCase{"RightOfTheRowStays", Boxes, TopRight, VK_RIGHT, 0, TopRight},
        TargetCase{"LeftInTheBottomRow", Boxes, BottomMiddle, VK_LEFT, 0, BottomLeft},
        TargetCase{"LeftOfTheRowStays", Boxes, BottomLeft, VK_LEFT, 0, BottomLeft},
        TargetCase{"DownTakesTheBoxBelow", Boxes, TopMiddle, VK_DOWN, 0, BottomMiddle},
        TargetCase{"UpTakesTheBoxAbove", Boxes, BottomRight, VK_UP, 0, TopRight},
        TargetCase{"UpFromTheTopRowStays", Boxes, TopLeft, VK_UP, 0, TopLeft},
        TargetCase{"DownFromTheBottomRowStays", Boxes, BottomMiddle, VK_DOWN, 0, BottomMiddle},
        TargetCase{"ControlTabIsNotOurs", Tiles, 0, VK_TAB, MK_CONTROL, std::nullopt},
        TargetCase{"ShiftHomeIsNotOurs", Tiles, 1, VK_HOME, MK_SHIFT, std::nullopt},
        TargetCase{"ControlRightIsNotOurs", Boxes, TopLeft, VK_RIGHT, MK_CONTROL, std::nullopt},
        TargetCase{"ALetterIsNotOurs", Tiles, 0, 'A', 0, std::nullopt},
        TargetCase{"SpaceMovesNothing", Tiles, 0, VK_SPACE, 0, std::nullopt},
        TargetCase{"NoItemsNoTarget", Empty, -1, VK_TAB, 0, std::nullopt}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.Name; });

std::vector<std::string> NamesOf(const TPracticeWindow& window) {
  std::vector<std::string> names;
  for (const TPracticeItem& item : PracticeItems(window)) names.push_back(item.Name);
  return names;
}

TEST_F(PracticeTest, TilesAreNamedAsTheyAreLabelled) {
  struct Case {
    unsigned Substance;
    std::vector<std::string> Names;
  } cases[] = {
      {Sulfur, {"S, sulfur, 32.06"}},
      {SO2, {"S, sulfur, 32.06", "O, oxygen, 16.00"}},
      {AmmoniumCarbonate, {"H, hydrogen, 1.008", "C, carbon, 12.01", "N, nitrogen, 14.01", "O, oxygen, 16.00"}},
      {NaClO3, {"O, oxygen, 16.00", "Na, sodium, 22.99", "Cl, chlorine, 35.45"}},
      {CalciumNitrate, {"N, nitrogen, 14.01", "O, oxygen, 16.00", "Ca, calcium, 40.08"}},
  };
  for (const Case& c : cases) {
    Choose(c.Substance);
    EXPECT_EQ(NamesOf(window), c.Names) << c.Substance;
  }
}

TEST_F(PracticeTest, FactorBoxesAreNamedAsTheyShowTheirFractions) {
  Choose(CaS);
  window.Mass = 10;
  Pose(KindMoles, KindMass);
  EXPECT_EQ(NamesOf(window), (std::vector<std::string>{
                                 "72.1 grams over 1 mol",
                                 "6.02 times 10 to the 23 formula units over 1 mol",
                                 "22.4 liters over 1 mol",
                                 "1 mol over 72.1 grams",
                                 "1 mol over 6.02 times 10 to the 23 formula units",
                                 "1 mol over 22.4 liters",
                             }));
}

// Reading order is the order the screen is drawn in: the tiles as blitted,
// the boxes as outlined.
TEST_F(PracticeTest, ItemsAreWherePaintDrawsThem) {
  auto boxesOf = [](const std::vector<TDrawOp>& ops) {
    std::vector<std::array<int, 4>> boxes;
    for (const TDrawOp& op : ops) {
      bool blit = op.Kind == TDrawOp::BlitOp;
      boxes.push_back({op.X, op.Y, blit ? op.X + op.X2 : op.X2, blit ? op.Y + op.Y2 : op.Y2});
    }
    return boxes;
  };
  auto itemBoxes = [this] {
    std::vector<std::array<int, 4>> boxes;
    for (const TPracticeItem& item : PracticeItems(window))
      boxes.push_back({item.Box.left, item.Box.top, item.Box.right, item.Box.bottom});
    return boxes;
  };
  Choose(AmmoniumCarbonate);
  EXPECT_EQ(itemBoxes(), boxesOf(OpsOf(PaintLog(), TDrawOp::BlitOp)));
  window.Mass = 10;
  Pose(KindMoles, KindMass);
  EXPECT_EQ(itemBoxes(), boxesOf(OpsOf(PaintLog(), TDrawOp::RectangleOp)));
}

TEST_F(PracticeTest, KeysMoveTheFrameOffTheOldItemAndOntoTheNew) {
  Choose(CalciumNitrate);
  Key(VK_TAB);
  EXPECT_EQ(window.FocusedItem(), 0);
  ASSERT_EQ(services.WindowSurfaces.size(), 1u);
  EXPECT_EQ(FramesLeftOn(LastSurface()), (std::vector<std::array<int, 4>>{FrameAround(TileRect(0))}));
  EXPECT_EQ(OpsOf(LastSurface(), TDrawOp::FocusRectOp).size(), 1u);

  Key(VK_END);
  EXPECT_EQ(window.FocusedItem(), 2);
  std::vector<TDrawOp> move = OpsOf(LastSurface(), TDrawOp::FocusRectOp);
  ASSERT_EQ(move.size(), 2u);
  EXPECT_EQ((std::array<int, 4>{move[0].X, move[0].Y, move[0].X2, move[0].Y2}), FrameAround(TileRect(0)));
  EXPECT_EQ((std::array<int, 4>{move[1].X, move[1].Y, move[1].X2, move[1].Y2}), FrameAround(TileRect(2)));

  // A key that leads nowhere draws nothing.
  size_t surfaces = services.WindowSurfaces.size();
  Key(VK_RIGHT);
  Key(VK_UP);
  EXPECT_EQ(window.FocusedItem(), 2);
  EXPECT_EQ(services.WindowSurfaces.size(), surfaces);

  Key(VK_TAB);  // wraps
  EXPECT_EQ(window.FocusedItem(), 0);
  EXPECT_EQ(FramesLeftOn(services.AllSurfaceOps()), (std::vector<std::array<int, 4>>{FrameAround(TileRect(0))}));
}

TEST_F(PracticeTest, MouseUseNeverShowsTheFrame) {
  Choose(SO2);
  ClickTile(1);
  ClickTile(2);
  ClickTile(2);  // right: the exercise is posed
  ASSERT_TRUE(window.QuestionActive);
  ClickFactor(window.Route[0] == GramsToMoles ? MolesToGrams : GramsToMoles);  // refused
  EXPECT_TRUE(OpsOf(services.AllSurfaceOps(), TDrawOp::FocusRectOp).empty());
  EXPECT_TRUE(OpsOf(PaintLog(), TDrawOp::FocusRectOp).empty());
  EXPECT_EQ(window.FocusedItem(), -1);
}

TEST_F(PracticeTest, RepaintsKeepTheFrameOnceOnTheScreen) {
  Choose(SO2);
  Key(VK_END);
  std::array<int, 4> frame = FrameAround(TileRect(1));

  // Erased: the frame went with the background and is drawn last.
  TDrawLog erased = PaintLog();
  std::vector<TDrawOp> drawn = OpsOf(erased, TDrawOp::FocusRectOp);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(erased.back().Kind, TDrawOp::FocusRectOp);
  EXPECT_EQ((std::array<int, 4>{drawn[0].X, drawn[0].Y, drawn[0].X2, drawn[0].Y2}), frame);

  // Not erased: taken off first, so the repaint finds what is under it, and
  // drawn again last.
  TRecordingDC dc;
  TRect rect = window.GetClientRect();
  window.Paint(dc, false, rect);
  const TDrawLog& over = dc.Log();
  ASSERT_GE(over.size(), 2u);
  EXPECT_EQ(over.front().Kind, TDrawOp::FocusRectOp);
  EXPECT_EQ(over.back().Kind, TDrawOp::FocusRectOp);
  EXPECT_EQ(OpsOf(over, TDrawOp::FocusRectOp).size(), 2u);
  EXPECT_TRUE(FramesLeftOn(over).empty());  // the same place twice
}

TEST_F(PracticeTest, SpaceAndReturnActAsAClickAtTheItemsCentre) {
  Choose(SO2);
  Key(VK_TAB);
  Key(VK_SPACE);
  EXPECT_EQ(window.TileClicks[0], 1);
  Key(VK_RIGHT);
  Key(VK_RETURN);
  EXPECT_EQ(window.TileClicks[1], 1);
  EXPECT_FLOAT_EQ(window.CurrentWeight, 48.06f);
  EXPECT_TRUE(window.IsInvalid());
  EXPECT_EQ(window.FocusedItem(), 1);  // stays on its item after a pick

  // With a modifier, or with nothing focused, they do nothing.
  Key(VK_SPACE, MK_CONTROL);
  Key(VK_RETURN, MK_SHIFT);
  EXPECT_EQ(window.TileClicks[1], 1);
  Choose(SO2);
  Key(VK_SPACE);
  Key(VK_RETURN);
  EXPECT_EQ(window.CurrentWeight, 0);
  EXPECT_TRUE(services.Messages.empty());
}

// The same picks by mouse and by keys leave the same state, messages, beeps
// and drawings.
TEST_F(PracticeTest, KeyPicksFollowTheClickPath) {
  struct TRun {
    std::vector<std::string> Captions;
    std::vector<unsigned> Beeps;
    std::vector<TTextAt> Texts;
    float Particles;
    int Step;
  };
  auto run = [this](bool byKeys) {
    TFakeServices local;
    local.DialogAnswers.push_back(TDialogAnswer::Check(501 + Sulfur));
    window.NewSubstance();
    window.Mass = 64;
    window.CalcPending = window.HaveGiven = true;
    local.RandomNumbers = {KindParticles, KindMass};
    window.Calculate();
    // Refused, then right, then right and answered; the next question
    // comes from the fixed sequence of the fake.
    const int picks[] = {MolesToParticles, GramsToMoles, MolesToParticles};
    for (int factor : picks) {
      if (!byKeys) {
        window.EvLButtonUp(0, FactorPoints[factor]);
        continue;
      }
      int item = 0;
      while (FactorBoxes[item].Factor != factor) ++item;
      EXPECT_TRUE(TabTo(window, item));
      window.EvKeyDown(factor == GramsToMoles ? VK_RETURN : VK_SPACE, 0);
    }
    TDrawLog drawn;
    for (const auto& log : local.WindowSurfaces) {
      for (const TDrawOp& op : *log) {
        if (op.Kind != TDrawOp::FocusRectOp) drawn.push_back(op);
      }
    }
    std::vector<std::string> captions;
    for (const TMessageRecord& m : local.Messages) captions.push_back(m.Caption);
    return TRun{captions, local.Beeps, TextsAt(drawn), window.Particles, window.Step};
  };
  TRun clicked = run(false);
  TRun keyed = run(true);
  EXPECT_EQ(keyed.Captions, (std::vector<std::string>{"Warning!!!", "Hooray!!!"}));
  EXPECT_EQ(keyed.Captions, clicked.Captions);
  EXPECT_EQ(keyed.Beeps, (std::vector<unsigned>{MB_ICONEXCLAMATION, MB_ICONINFORMATION, MB_ICONINFORMATION}));
  EXPECT_EQ(keyed.Beeps, clicked.Beeps);
  EXPECT_EQ(keyed.Texts, clicked.Texts);
  EXPECT_GT(keyed.Texts.size(), 0u);
  EXPECT_EQ(keyed.Particles, clicked.Particles);
  EXPECT_GT(keyed.Particles, 0);
  EXPECT_EQ(keyed.Step, clicked.Step);
}

TEST_F(PracticeTest, RefusedPickKeepsTheFocusAndTheFrame) {
  Choose(SO2);
  window.Moles = 2.5f;
  window.CurrentMoles = 2.5f;
  Pose(KindMass, KindMoles);  // MolesToGrams only
  Key(VK_HOME);
  Key(VK_DOWN);  // GramsToMoles
  size_t surfaces = services.WindowSurfaces.size();
  Key(VK_RETURN);
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Text, "This is not the correct conversion factor.  The units will not work out!!!");
  EXPECT_EQ(services.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
  EXPECT_EQ(window.Step, 0);
  EXPECT_EQ(window.FocusedItem(), BottomLeft);
  for (size_t i = surfaces; i < services.WindowSurfaces.size(); ++i)
    EXPECT_TRUE(OpsOf(*services.WindowSurfaces[i], TDrawOp::FocusRectOp).empty());
  EXPECT_EQ(FramesLeftOn(services.AllSurfaceOps()),
            (std::vector<std::array<int, 4>>{FrameAround(FactorBoxes[BottomLeft].Box)}));
}

TEST_F(PracticeTest, FocusGoesWhenTheScreenChanges) {
  struct Case {
    const char* Change;
    std::function<void()> Prepare;  // a screen with items and the focus on one
    std::function<void()> Act;
  } cases[] = {
      {"new substance",
       [this] {
         Choose(SO2);
         Key(VK_TAB);
       },
       [this] { Choose(SO2); }},
      {"gram formula mass found",
       [this] {
         Choose(Sulfur);
         Key(VK_TAB);
       },
       [this] { Key(VK_SPACE); }},
      {"next question",
       [this] {
         Choose(H2);
         window.Moles = 3;
         window.CurrentMoles = 3;
         Pose(KindVolume, KindMoles);
         TabTo(window, TopRight);  // MolesToLiters, the whole route
       },
       [this] { Key(VK_SPACE); }},
      {"finished chart",
       [this] {
         Choose(Sulfur);
         window.Mass = 64;
         window.Particles = 1.2e24f;
         Pose(KindMoles, KindMass);
         TabTo(window, BottomLeft);  // GramsToMoles, the whole route
       },
       [this] { Key(VK_RETURN); }},
  };
  for (const Case& c : cases) {
    c.Prepare();
    ASSERT_GE(window.FocusedItem(), 0) << c.Change;
    ASSERT_EQ(FramesLeftOn(services.AllSurfaceOps()).size(), 1u) << c.Change;
    c.Act();
    EXPECT_EQ(window.FocusedItem(), -1) << c.Change;
    EXPECT_FALSE(window.FocusFrame.Around()) << c.Change;
    EXPECT_TRUE(FramesLeftOn(services.AllSurfaceOps()).empty()) << c.Change;
    EXPECT_TRUE(OpsOf(PaintLog(), TDrawOp::FocusRectOp).empty()) << c.Change;
    services.WindowSurfaces.clear();
  }
  EXPECT_TRUE(IsChartComplete(window));  // the last case did finish it
}

TEST_F(PracticeTest, ModeCommandLeavesNoFocusAndTheRepaintNoFrame) {
  Choose(NaClO3);
  Key(VK_END);
  ClearForModeChange(window);
  EXPECT_EQ(window.FocusedItem(), -1);
  // The frame goes with the erase of the prompt's repaint.
  EXPECT_TRUE(OpsOf(PaintLog(), TDrawOp::FocusRectOp).empty());
  EXPECT_FALSE(window.FocusFrame.Around());
  Choose(NaClO3);
  EXPECT_EQ(window.FocusedItem(), -1);
  EXPECT_TRUE(OpsOf(PaintLog(), TDrawOp::FocusRectOp).empty());
}

TEST_F(PracticeTest, KeysDoNothingOnTheFinishedChartOrThePrompt) {
  const unsigned keys[] = {VK_TAB, VK_HOME, VK_END, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_SPACE, VK_RETURN};
  auto pressAll = [&] {
    for (unsigned key : keys) {
      Key(key);
      Key(key, MK_SHIFT);
    }
  };
  pressAll();  // the prompt
  Choose(Sulfur);
  window.Mass = 64;
  window.Moles = 2;
  window.Particles = 1.2e24f;
  window.CalcPending = window.HaveGiven = true;
  window.QuestionActive = false;  // the chart is complete
  pressAll();
  EXPECT_EQ(window.FocusedItem(), -1);
  EXPECT_TRUE(services.WindowSurfaces.empty());
  EXPECT_TRUE(services.Messages.empty());
  EXPECT_TRUE(services.Beeps.empty());
}

TEST_F(PracticeTest, TakesTheKeyboardBackAfterEveryDialogAndMessageBox) {
  auto opened = [this] { return static_cast<unsigned>(services.DialogsRun.size() + services.Messages.size()); };
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  window.NewSubstance();
  EXPECT_EQ(window.GetFocusRequests(), 1u);
  Choose(SO2);
  for (int i = 0; i < 5; ++i) ClickTile(2);  // 80 grams: too heavy
  ClickTile(1);
  ClickTile(2);
  ClickTile(2);  // right
  ClickFactor(window.Route[0] == MolesToGrams ? GramsToMoles : MolesToGrams);  // refused
  ASSERT_GE(services.Messages.size(), 3u);
  EXPECT_EQ(window.GetFocusRequests(), opened());
}

}  // namespace
}  // namespace practice_test
