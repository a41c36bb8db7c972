#include <cmath>
#include <vector>

#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

struct BuilderCase {
  const char* Name;
  unsigned Substance;
  std::vector<int> Clicks;  // tile positions, 1 to 4
  float Weight;             // after the clicks; 0 after a reset
  std::vector<std::string> Captions;
  bool Found;  // the exercise began
};

const BuilderCase BuilderCases[] = {
    {"SulfurAtOnce", Sulfur, {1}, 32.06f, {"Goody for you!!"}, true},
    {"HydrogenOneClickIsShort", H2, {1}, 1.008f, {}, false},
    {"HydrogenTwoClicks", H2, {1, 1}, 2.016f, {"Goody for you!!"}, true},
    {"SulfurDioxideSOO", SO2, {1, 2, 2}, 64.06f, {"Goody for you!!"}, true},
    {"SulfurDioxideFourOxygensAreShort", SO2, {2, 2, 2, 2}, 64.0f, {}, false},
    {"SulfurDioxideFifthOxygenResets", SO2, {2, 2, 2, 2, 2}, 0.0f, {"Boo!!"}, false},
    {"SulfurDioxideTwoSulfursInTheSameStep", SO2, {1, 1}, 64.12f, {"Goody for you!!"}, true},
    {"CalciumNitrate", CalciumNitrate, {3, 1, 1, 2, 2, 2, 2, 2, 2}, 164.1f, {"Goody for you!!"}, true},
};

class PracticeBuilderTest : public PracticeTest, public testing::WithParamInterface<BuilderCase> {};

TEST_P(PracticeBuilderTest, JudgesTheWeight) {
  const BuilderCase& c = GetParam();
  Choose(c.Substance);
  for (int position : c.Clicks) {
    if (window.CalcPending) break;  // the exercise has begun: no more tiles
    ClickTile(position);
  }
  EXPECT_NEAR(window.CurrentWeight, c.Weight, 1e-4);
  EXPECT_EQ(Captions(), c.Captions);
  EXPECT_EQ(window.CalcPending, c.Found);
  EXPECT_EQ(window.HaveGiven, c.Found);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PracticeBuilderTest, testing::ValuesIn(BuilderCases),
                         [](const testing::TestParamInfo<BuilderCase>& info) { return info.param.Name; });

TEST_F(PracticeTest, RightWeightCongratulatesAndStartsTheExercise) {
  Choose(Sulfur);
  ClickTile(1);
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Owner, &window);
  EXPECT_EQ(services.Messages[0].Text, "You have the correct gram formula mass!!");
  EXPECT_EQ(services.Messages[0].Type, MB_ICONINFORMATION);
  EXPECT_EQ(window.TileClicks[0], 1);
  EXPECT_TRUE(window.QuestionActive);
  EXPECT_TRUE(window.IsErasePending());
}

TEST_F(PracticeTest, OverweightIsRefusedAndStartsAgain) {
  Choose(SO2);
  for (int i = 0; i < 5; ++i) ClickTile(2);
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Text, "You exceeded the correct gram formula mass!! Try again.");
  EXPECT_EQ(services.Messages[0].Type, MB_ICONSTOP);
  for (int clicks : window.TileClicks) EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(window.IsErasePending());
  EXPECT_FALSE(window.CalcPending);

  // Counting starts over: S + O + O is right now.
  ClickTile(1);
  ClickTile(2);
  ClickTile(2);
  EXPECT_TRUE(window.CalcPending);
}

TEST_F(PracticeTest, TileHitRepaintsWithoutErasing) {
  Choose(AmmoniumCarbonate);
  ClickTile(3);
  EXPECT_TRUE(window.IsInvalid());
  EXPECT_FALSE(window.IsErasePending());
  EXPECT_EQ(window.TileClicks[2], 1);
  EXPECT_FLOAT_EQ(window.CurrentWeight, 14.01f);
}

TEST_F(PracticeTest, ClicksOffTheTilesChangeNothing) {
  const TPoint misses[] = {
      {180, 72},   // left edge line of position 1
      {244, 72},   // right edge line
      {212, 40},   // top edge line
      {212, 104},  // bottom edge line
      {252, 72},   // between positions 1 and 2
      {292, 72},   // position 2, which sulfur does not have
      {212, 150},
  };
  Choose(Sulfur);
  for (const TPoint& p : misses) {
    Click(p.x, p.y);
    EXPECT_EQ(window.CurrentWeight, 0) << p.x << ", " << p.y;
  }
  EXPECT_EQ(window.TileClicks[0], 0);
  EXPECT_EQ(window.TileClicks[1], 0);
  EXPECT_TRUE(services.Messages.empty());
  EXPECT_FALSE(window.IsInvalid());
}

TEST_F(PracticeTest, ClicksJustInsideTheEdgesCount) {
  Choose(CaS);
  Click(181, 41);   // position 1, S
  Click(323, 103);  // position 2, Ca
  EXPECT_EQ(window.TileClicks[0], 1);
  EXPECT_EQ(window.TileClicks[1], 1);
  EXPECT_TRUE(window.CalcPending);  // 72.14 is CaS
}

TEST_F(PracticeTest, ClicksCountPerPosition) {
  Choose(AmmoniumCarbonate);
  for (int position : {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 4}) ClickTile(position);
  EXPECT_EQ(window.TileClicks[0], 8);
  EXPECT_EQ(window.TileClicks[1], 1);
  EXPECT_EQ(window.TileClicks[2], 2);
  EXPECT_EQ(window.TileClicks[3], 2);
  EXPECT_FALSE(window.CalcPending);
  ClickTile(4);  // the third O makes 96.094
  EXPECT_TRUE(window.CalcPending);
}

}  // namespace
}  // namespace practice_test
