#include <vector>

#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

using Texts = std::vector<TTextAt>;

// Every bar of the setup row lies on the denominator line.
std::vector<TBar> RowBarsOf(const TDrawLog& log) {
  std::vector<TBar> bars = BarsOf(log);
  for (const TBar& bar : bars) {
    EXPECT_EQ(bar.Y1, 340);
    EXPECT_EQ(bar.Y2, 340);
  }
  return bars;
}

// The given fraction of a question: its 1 under the quantity's start, and a
// bar as long as the quantity, unit and formula.
TExpectedRow GivenFraction(const char* value, const char* unit, const char* formula) {
  TExpectedRow row(5);
  row.BarFrom(340).Stay("  1", 340, Small).Move(value, 320, Small).Move(unit, 320, Small);
  row.Formula(formula, 320, Small, 5, Small).BarTo(340, 1);
  return row;
}

// 64 g of sulfur to atoms.
class PracticeSulfurSetupTest : public PracticeTest {
 protected:
  PracticeSulfurSetupTest() {
    Choose(Sulfur);
    window.Mass = 64;
    Pose(KindParticles, KindMass);
  }

  const TExpectedRow Given = GivenFraction("64", " g ", "S");
};

TEST_F(PracticeSulfurSetupTest, GivenFractionIsDrawnWhenTheQuestionIsPosed) {
  EXPECT_TRUE(HasRun(TextsAt(LastSurface()), Given.Texts));
  EXPECT_EQ(RowBarsOf(LastSurface()), Given.Bars);
  EXPECT_EQ(window.SetupX, Given.X);
}

TEST_F(PracticeSulfurSetupTest, EachRightPickExtendsTheRow) {
  // " X ", then 1 mol over 32.1 g: the bar spans the grams, not " 1 mol ".
  TExpectedRow row(Given.X);
  row.Move(" X ", 330, Small).BarFrom(340).Stay(" 1 mol ", 320, Small);
  row.Move("32.1", 340, Small).Move(" g ", 340, Small).BarTo(340, 1);
  ClickFactor(GramsToMoles);
  EXPECT_EQ(TextsAt(LastSurface()), row.Texts);
  EXPECT_EQ(RowBarsOf(LastSurface()), row.Bars);
  EXPECT_EQ(LastSurface().front().FontHeight, Small);

  // Then Avogadro's number over 1 mol, " = " and the answer, each exponent
  // 7 above its mantissa's end.
  TExpectedRow next(row.X);
  next.Move(" X ", 330, Small).BarFrom(340).Stay(" 1 mol ", 340, Small);
  next.Move("6.02 x 10", 320, Small).Move("23", 313, Small).Move(" atoms ", 320, Small).BarTo(340, 1);
  next.Move(" = ", 330, Small).Move("1.2 x 10", 330, Small).Move("24", 323, Small).Move(" atoms ", 330, Small);
  next.Formula("S", 330, Small, 5, Small);
  ClickFactor(MolesToParticles);
  const TDrawLog& last = *services.WindowSurfaces[2];
  EXPECT_EQ(TextsAt(last), next.Texts);
  EXPECT_EQ(RowBarsOf(last), next.Bars);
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
  EXPECT_TRUE(HasRun(texts, Given.Texts));
  // The row goes on where it was.
  EXPECT_EQ(window.SetupX, Given.X + Width(" X ", Small) + Width("32.1", Small) + Width(" g ", Small));
  EXPECT_EQ(window.Step, 1);
}

TEST_F(PracticeSulfurSetupTest, RefusedPickDrawsNothing) {
  ClickFactor(ParticlesToMoles);
  EXPECT_TRUE(TextsOf(LastSurface()).empty());
  EXPECT_TRUE(OpsOf(LastSurface(), TDrawOp::LineOp).empty());
  EXPECT_EQ(window.SetupX, Given.X);
}

class PracticeHydrogenSetupTest : public PracticeTest {
 protected:
  PracticeHydrogenSetupTest() { Choose(H2); }
  // The surface of the first pick; the next question opens its own.
  const TDrawLog& PickSurface() const { return *services.WindowSurfaces.at(1); }
};

// "22.4" and " l " have as many characters as " 1 mol " together, but the
// bar spans only them.
TEST_F(PracticeHydrogenSetupTest, MolesToLitersAndTheAnswer) {
  window.Moles = window.CurrentMoles = 3;
  Pose(KindVolume, KindMoles);
  const TExpectedRow given = GivenFraction("3", " mol ", "H2");
  ASSERT_EQ(window.SetupX, given.X);
  TExpectedRow row(given.X);
  row.Move(" X ", 330, Small).BarFrom(340).Stay(" 1 mol ", 340, Small);
  row.Move("22.4", 320, Small).Move(" l ", 320, Small).BarTo(340, 1);
  row.Move(" = ", 330, Small).Move("67.2", 330, Small).Move(" liters ", 330, Small);
  row.Formula("H2", 330, Small, 5, Small);
  ClickFactor(MolesToLiters);
  EXPECT_EQ(TextsAt(PickSurface()), row.Texts);
  EXPECT_EQ(RowBarsOf(PickSurface()), row.Bars);
  EXPECT_FLOAT_EQ(window.Volume, 67.2f);
}

TEST_F(PracticeHydrogenSetupTest, LitersToMolesShowsItsFixedText) {
  window.Volume = 44.8f;
  Pose(KindMoles, KindVolume);
  const TExpectedRow given = GivenFraction("44.8", " l ", "H2");
  ASSERT_EQ(window.SetupX, given.X);
  TExpectedRow row(given.X);
  row.Move(" X ", 330, Small).BarFrom(340).Stay(" 1 mol ", 320, Small).Move(" 22.4 l ", 340, Small).BarTo(340, 1);
  row.Move(" = ", 330, Small).Move("2", 330, Small).Move(" moles ", 330, Small);
  row.Formula("H2", 330, Small, 5, Small);
  ClickFactor(LitersToMoles);
  EXPECT_EQ(TextsAt(PickSurface()), row.Texts);
  EXPECT_EQ(RowBarsOf(PickSurface()), row.Bars);
  EXPECT_EQ(FindText(PickSurface(), "22.4"), nullptr);
  EXPECT_FLOAT_EQ(window.Moles, 2.0f);
}

}  // namespace
}  // namespace practice_test
