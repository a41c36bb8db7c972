#include <vector>

#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

using Texts = std::vector<TTextAt>;

struct Bar {
  int FromX, ToX;
};

std::vector<Bar> BarsOf(const TDrawLog& log) {
  std::vector<Bar> bars;
  for (const TDrawOp& op : OpsOf(log, TDrawOp::LineOp)) {
    EXPECT_EQ(op.Y2, 340);
    EXPECT_EQ(op.Y, 340);
    bars.push_back({op.X2, op.X});
  }
  return bars;
}

// 64 g of sulfur to atoms: the given fraction ends at x 65.
class PracticeSulfurSetupTest : public PracticeTest {
 protected:
  PracticeSulfurSetupTest() {
    Choose(Sulfur);
    window.Mass = 64;
    Pose(KindParticles, KindMass);
  }
};

TEST_F(PracticeSulfurSetupTest, GivenFractionIsDrawnWhenTheQuestionIsPosed) {
  EXPECT_TRUE(HasRun(TextsAt(LastSurface()), {{"  1", 5, 340}, {"64", 5, 320}, {" g ", 25, 320}, {"S", 55, 320}}));
  std::vector<Bar> bars = BarsOf(LastSurface());
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].FromX, 5);
  EXPECT_EQ(bars[0].ToX, 65);
  EXPECT_EQ(window.SetupX, 65);
}

TEST_F(PracticeSulfurSetupTest, EachRightPickExtendsTheRow) {
  ClickFactor(GramsToMoles);
  EXPECT_EQ(TextsAt(LastSurface()),
            (Texts{{" X ", 65, 330}, {" 1 mol ", 95, 320}, {"32.1", 95, 340}, {" g ", 135, 340}}));
  std::vector<Bar> bars = BarsOf(LastSurface());
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].FromX, 95);
  EXPECT_EQ(bars[0].ToX, 165);
  EXPECT_EQ(LastSurface().front().FontHeight, 20);

  ClickFactor(MolesToParticles);
  const TDrawLog& last = *services.WindowSurfaces[2];
  EXPECT_EQ(TextsAt(last), (Texts{{" X ", 165, 330},
                                  {" 1 mol ", 195, 340},
                                  {"6.02 x 10", 195, 320},
                                  {"23", 285, 313},
                                  {" atoms ", 305, 320},
                                  {" = ", 375, 330},
                                  {"1.2 x 10", 405, 330},
                                  {"24", 485, 323},
                                  {" atoms ", 505, 330},
                                  {"S", 575, 330}}));
  bars = BarsOf(last);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].FromX, 195);
  EXPECT_EQ(bars[0].ToX, 375);
  EXPECT_NEAR(window.Particles, 6.023e23 * 64 / 32.06, 1e19);
}

TEST_F(PracticeSulfurSetupTest, RepaintDropsThePicks) {
  ClickFactor(GramsToMoles);
  TRecordingDC dc;
  TRect rect = window.GetClientRect();
  window.Paint(dc, true, rect);
  Texts texts = TextsAt(dc.Log());
  EXPECT_EQ(FindText(dc.Log(), " X "), nullptr);
  EXPECT_EQ(FindText(dc.Log(), " 1 mol "), nullptr);
  EXPECT_TRUE(HasRun(texts, {{"  1", 5, 340}, {"64", 5, 320}, {" g ", 25, 320}, {"S", 55, 320}}));
  // The row goes on where it was.
  EXPECT_EQ(window.SetupX, 165);
  EXPECT_EQ(window.Step, 1);
}

TEST_F(PracticeSulfurSetupTest, RefusedPickDrawsNothing) {
  ClickFactor(ParticlesToMoles);
  EXPECT_TRUE(TextsOf(LastSurface()).empty());
  EXPECT_TRUE(OpsOf(LastSurface(), TDrawOp::LineOp).empty());
  EXPECT_EQ(window.SetupX, 65);
}

class PracticeHydrogenSetupTest : public PracticeTest {
 protected:
  PracticeHydrogenSetupTest() { Choose(H2); }
  // The surface of the first pick; the next question opens its own.
  const TDrawLog& PickSurface() const { return *services.WindowSurfaces.at(1); }
};

TEST_F(PracticeHydrogenSetupTest, MolesToLitersAndTheAnswer) {
  window.Moles = window.CurrentMoles = 3;
  Pose(KindVolume, KindMoles);
  ASSERT_EQ(window.SetupX, 85);
  ClickFactor(MolesToLiters);
  EXPECT_EQ(TextsAt(PickSurface()), (Texts{{" X ", 85, 330},
                                           {" 1 mol ", 115, 340},
                                           {"22.4", 115, 320},
                                           {" l ", 155, 320},
                                           {" = ", 185, 330},
                                           {"67.2", 215, 330},
                                           {" liters ", 255, 330},
                                           {"H", 335, 330},
                                           {"2", 345, 335}}));
  std::vector<Bar> bars = BarsOf(PickSurface());
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].FromX, 115);
  EXPECT_EQ(bars[0].ToX, 185);
  EXPECT_FLOAT_EQ(window.Volume, 67.2f);
}

TEST_F(PracticeHydrogenSetupTest, LitersToMolesShowsItsFixedText) {
  window.Volume = 44.8f;
  Pose(KindMoles, KindVolume);
  ASSERT_EQ(window.SetupX, 95);  // after "44.8", " l " and H2
  ClickFactor(LitersToMoles);
  EXPECT_EQ(TextsAt(PickSurface()), (Texts{{" X ", 95, 330},
                                           {" 1 mol ", 125, 320},
                                           {" 22.4 l ", 125, 340},
                                           {" = ", 205, 330},
                                           {"2", 235, 330},
                                           {" moles ", 245, 330},
                                           {"H", 315, 330},
                                           {"2", 325, 335}}));
  EXPECT_EQ(FindText(PickSurface(), "22.4"), nullptr);
  EXPECT_FLOAT_EQ(window.Moles, 2.0f);
}

}  // namespace
}  // namespace practice_test
