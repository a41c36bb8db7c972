/*
 * Runs Calculate against scripted dialog answers and checks the stored result, the setup drawn for
 * it and whether the window still has something to calculate. A test chooses a substance, sets or
 * types the known quantities, then lets CalculateTo queue a target and convert. DrewSetup
 * identifies the route taken by drawing a candidate setup from the same state and comparing the
 * two logs. Two parameter tables cover which source is preferred and which requests are refused.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "calc/CommandIds.h"
#include "calc/QuantityKind.h"
#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

using TDrawer = void (TDrawWindow::*)();

class CalculateTest : public CalcTest {
 protected:
  // Writes the fields directly, so no entry dialog runs and no value is rounded on the way in.
  // Zero stands for an unknown quantity. CalcPending is set as the entry commands leave it.
  void Given(float mass, float moles, float particles, float volume) {
    window.Mass = mass;
    window.Moles = moles;
    window.Particles = particles;
    window.Volume = volume;
    window.CalcPending = true;
  }

  // The four choices are numbered 511 to 514 in the order of TQuantityKind, so KindMoles checks
  // 512. The answer must be queued before Calculate opens the dialog.
  void CalculateTo(TQuantityKind target) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(511 + target));
    window.Calculate();
  }

  std::vector<float> Quantities() const { return {window.Mass, window.Moles, window.Particles, window.Volume}; }

  // Whether the setup drawn last is the one drawer draws for the same state.
  testing::AssertionResult DrewSetup(TDrawer drawer) {
    if (services.WindowSurfaces.empty()) return testing::AssertionFailure() << "no setup was drawn";
    const TDrawLog drawn = *services.WindowSurfaces.back();
    const bool pending = window.CalcPending;
    (window.*drawer)();
    const TDrawLog expected = *services.WindowSurfaces.back();
    // Removes the comparison surface and its window, so that LastSurface and SurfaceWindows.back()
    // again give what Calculate drew. CalcPending is put back because drawer may change it.
    services.WindowSurfaces.pop_back();
    services.SurfaceWindows.pop_back();
    window.CalcPending = pending;
    if (TextsAt(drawn) != TextsAt(expected) || BarsOf(drawn) != BarsOf(expected))
      return testing::AssertionFailure() << "another setup was drawn";
    return testing::AssertionSuccess();
  }

  const TDrawLog& LastSurface() const { return *services.WindowSurfaces.back(); }
};

TEST_F(CalculateTest, WaterMassToMoles) {
  Choose(H2O);
  Given(5, 0, 0, 0);
  CalculateTo(KindMoles);
  // The divisor is a float widened to double, and the quotient, about 0.27747, is rounded to float
  // once. Dividing by the double 18.02 starts from a slightly different number.
  EXPECT_EQ(window.Moles, static_cast<float>(5.0 / static_cast<double>(18.02f)));
  EXPECT_NEAR(window.Moles, 0.277, 0.0005);
  EXPECT_TRUE(DrewSetup(&TDrawWindow::SetupMassToMoles));
  EXPECT_EQ(services.SurfaceWindows.back(), &window);
  // Stored unrounded, shown with three figures in the redrawn chart.
  EXPECT_NE(window.Moles, 0.277f);
  EXPECT_NE(FindText(LastSurface(), "0.277"), nullptr);
  EXPECT_TRUE(window.CalcPending);
}

TEST_F(CalculateTest, CarbonDioxideMolesToVolumeAndParticles) {
  Choose(CO2);
  Given(0, 1, 0, 0);
  CalculateTo(KindVolume);
  EXPECT_EQ(window.Volume, 22.4f);
  EXPECT_TRUE(DrewSetup(&TDrawWindow::SetupMolesToVolume));
  CalculateTo(KindParticles);
  EXPECT_EQ(window.Particles, 6.02e23f);
  EXPECT_TRUE(DrewSetup(&TDrawWindow::SetupMolesToParticles));
  // The chart's value row shows it split.
  const std::vector<TTextAt> texts = TextsAt(LastSurface());
  const int column = ChartColumn(KindParticles);
  EXPECT_NE(std::find(texts.begin(), texts.end(), TTextAt{"6.02 x 10", column, 105, Large}), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), TTextAt{"23", column + Width("6.02 x 10", Large), 98, Small}),
            texts.end());
}

TEST_F(CalculateTest, HydrogenVolumeToMassGoesThroughTwoMoles) {
  Choose(H2);
  Given(0, 0, 0, 44.8f);
  CalculateTo(KindMass);
  // 44.8 / 22.4 gives 2 mol, and 2 x 2.016 gives 4.032 g, which the chart shows as 4.03.
  EXPECT_EQ(window.Mass, 2.0f * 2.016f);
  EXPECT_TRUE(DrewSetup(&TDrawWindow::SetupVolumeToMass));
  EXPECT_NE(FindText(LastSurface(), "4.03"), nullptr);
}

TEST_F(CalculateTest, TwoStepConversionsRoundTheAmountToAFloat) {
  Choose(H2O);
  Given(5, 0, 0, 0);
  CalculateTo(KindParticles);
  const double exactMoles = 5.0 / static_cast<double>(18.02f);
  // The inner float cast is what counts: the moles are rounded before the second step, and that
  // error is carried into the product. The next check shows that working in double throughout
  // gives another float, so merging the two steps would change results.
  EXPECT_EQ(window.Particles, static_cast<float>(static_cast<double>(static_cast<float>(exactMoles)) * 6.02e23));
  EXPECT_NE(window.Particles, static_cast<float>(exactMoles * 6.02e23));
  EXPECT_TRUE(DrewSetup(&TDrawWindow::SetupMassToParticles));
}

// One conversion with its possible sources. The target is zero in Known, since a known target is
// refused. All routes to a target give the same Expected, so Drawer is what tells them apart.
struct TRouteCase {
  TQuantityKind Target;
  std::vector<float> Known;  // mass, moles, particles, volume
  TDrawer Drawer;
  float Expected;  // for carbon dioxide, 44.01 g/mol
};

class RouteTest : public CalculateTest, public testing::WithParamInterface<TRouteCase> {};

// Known moles are used first, then mass, then particles, and volume comes last. For particles with
// 88.02 g and 44.8 l known, the mass is taken: 88.02 / 44.01 = 2 mol, and so 1.204e24.
TEST_P(RouteTest, UsesThePreferredKnownSource) {
  const TRouteCase& c = GetParam();
  Choose(CO2);
  Given(c.Known[0], c.Known[1], c.Known[2], c.Known[3]);
  CalculateTo(c.Target);
  // Compared within a few float steps, because a route through two conversions rounds more than
  // once.
  EXPECT_FLOAT_EQ(Quantities()[c.Target], c.Expected);
  EXPECT_TRUE(DrewSetup(c.Drawer));
}

// Two mol of carbon dioxide: 88.02 g, 1.204e24 molecules, 44.8 l. Each row
// knows its source and every source less preferred than it.
INSTANTIATE_TEST_SUITE_P(
    Preference, RouteTest,
    testing::Values(TRouteCase{KindMass, {0, 2, 1.204e24f, 44.8f}, &TDrawWindow::SetupMolesToMass, 88.02f},
                    TRouteCase{KindMass, {0, 0, 1.204e24f, 44.8f}, &TDrawWindow::SetupParticlesToMass, 88.02f},
                    TRouteCase{KindMass, {0, 0, 0, 44.8f}, &TDrawWindow::SetupVolumeToMass, 88.02f},
                    TRouteCase{KindMoles, {88.02f, 0, 1.204e24f, 44.8f}, &TDrawWindow::SetupMassToMoles, 2},
                    TRouteCase{KindMoles, {0, 0, 1.204e24f, 44.8f}, &TDrawWindow::SetupParticlesToMoles, 2},
                    TRouteCase{KindMoles, {0, 0, 0, 44.8f}, &TDrawWindow::SetupVolumeToMoles, 2},
                    TRouteCase{KindParticles, {88.02f, 2, 0, 44.8f}, &TDrawWindow::SetupMolesToParticles, 1.204e24f},
                    TRouteCase{KindParticles, {88.02f, 0, 0, 44.8f}, &TDrawWindow::SetupMassToParticles, 1.204e24f},
                    TRouteCase{KindParticles, {0, 0, 0, 44.8f}, &TDrawWindow::SetupVolumeToParticles, 1.204e24f},
                    TRouteCase{KindVolume, {88.02f, 2, 1.204e24f, 0}, &TDrawWindow::SetupMolesToVolume, 44.8f},
                    TRouteCase{KindVolume, {88.02f, 0, 1.204e24f, 0}, &TDrawWindow::SetupMassToVolume, 44.8f},
                    TRouteCase{KindVolume, {0, 0, 1.204e24f, 0}, &TDrawWindow::SetupParticlesToVolume, 44.8f}));

struct TRefusalCase {
  unsigned Substance;
  std::vector<float> Known;
  TQuantityKind Target;
  const char* Message;
};

class RefusalTest : public CalculateTest, public testing::WithParamInterface<TRefusalCase> {};

TEST_P(RefusalTest, RefusesAndChangesNothing) {
  const TRefusalCase& c = GetParam();
  Choose(c.Substance);
  Given(c.Known[0], c.Known[1], c.Known[2], c.Known[3]);
  CalculateTo(c.Target);
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Text, c.Message);
  EXPECT_EQ(services.Messages[0].Caption, "Wait a second!!");
  EXPECT_EQ(services.Messages[0].Type, MB_ICONSTOP);
  EXPECT_EQ(Quantities(), c.Known);
  EXPECT_TRUE(services.WindowSurfaces.empty());
  EXPECT_TRUE(window.CalcPending);
  // A refusal still asks for a repaint with the background erased, though no quantity has changed.
  EXPECT_TRUE(window.IsErasePending());
}

// A target that is already known is refused with the text for its kind. Volume has a second ground
// for refusal, a substance that is not a gas.
INSTANTIATE_TEST_SUITE_P(
    Requests, RefusalTest,
    testing::Values(TRefusalCase{H2O, {5, 0, 0, 0}, KindMass, "You already have a mass!!"},
                    TRefusalCase{H2O, {0, 2, 0, 0}, KindMoles, "You already have moles!!"},
                    TRefusalCase{NaCl, {0, 0, 6.02e23f, 0}, KindParticles,
                                 "You already have atoms, molecules, or formula units!!"},
                    TRefusalCase{NaCl, {5, 0, 0, 0}, KindVolume, "You cannot find the volume unless it is a gas!!"},
                    // The gas test comes first, whatever volume is known.
                    TRefusalCase{NaCl, {0, 0, 0, 3}, KindVolume, "You cannot find the volume unless it is a gas!!"},
                    TRefusalCase{He, {0, 0, 0, 22.4f}, KindVolume, "You already have volume!!"}));

TEST_F(CalculateTest, CancelChangesNothingButTheRepaint) {
  Choose(H2O);
  Given(5, 0, 0, 0);
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  window.Calculate();
  EXPECT_EQ(Quantities(), (std::vector<float>{5, 0, 0, 0}));
  EXPECT_TRUE(services.WindowSurfaces.empty());
  EXPECT_TRUE(services.Messages.empty());
  // The repaint is requested even after Cancel, whereas a cancelled NewVolume leaves the window
  // valid.
  EXPECT_TRUE(window.IsInvalid());
  EXPECT_TRUE(window.IsErasePending());
}

TEST_F(CalculateTest, TheTargetDialogOpensOnMassEveryTime) {
  Choose(H2O);
  Given(5, 0, 0, 0);
  CalculateTo(KindMoles);
  CalculateTo(KindParticles);
  ASSERT_EQ(services.DialogsRun.size(), 3u);  // the substance choice first
  // Starts at 1 to pass over the substance choice. In the second run moles was the last target
  // picked, yet 511 is checked again.
  for (size_t run = 1; run < 3; ++run) {
    EXPECT_EQ(services.DialogsRun[run].TemplateName, "CONVERT");
    EXPECT_EQ(services.DialogsRun[run].ChecksOnOpen, (std::map<int, int>{{511, 1}, {512, 0}, {513, 0}, {514, 0}}));
  }
}

TEST_F(CalculateTest, NothingKnownDrawsNothing) {
  Choose(H2O);
  Given(0, 0, 0, 0);
  CalculateTo(KindMass);
  EXPECT_EQ(Quantities(), (std::vector<float>{0, 0, 0, 0}));
  // Without a source to convert from, Calculate ends silently: this is not treated as a refusal.
  EXPECT_TRUE(services.WindowSurfaces.empty());
  EXPECT_TRUE(services.Messages.empty());
}

bool Enabled(TDrawWindow& window, unsigned id) {
  TCommandEnabler ce(id);
  window.EvCommandEnable(ce);
  return ce.Enabled();
}

TEST_F(CalculateTest, ANonGasChartIsCompleteWithoutVolume) {
  Choose(H2O);
  Type("36");
  window.NewMass();
  CalculateTo(KindMoles);
  EXPECT_TRUE(Enabled(window, CM_CALCULATE));
  CalculateTo(KindParticles);
  // Particles are the third and last quantity water needs. CalcPending drops once the chart is
  // complete, which disables Calculate and enables the entry commands again.
  EXPECT_FALSE(window.CalcPending);
  EXPECT_FALSE(Enabled(window, CM_CALCULATE));
  EXPECT_TRUE(Enabled(window, CM_NEWMASS));
  EXPECT_NE(FindText(LastSurface(), "Click on new mass, moles, molecules, or random value for a new quantity."),
            nullptr);
}

TEST_F(CalculateTest, AGasChartNeedsTheVolumeToo) {
  Choose(H2);
  Type("4.03");
  window.NewMass();
  CalculateTo(KindMoles);
  CalculateTo(KindParticles);
  // The same three quantities completed the water chart, but hydrogen is a gas and its volume is
  // still open.
  EXPECT_TRUE(window.CalcPending);
  EXPECT_TRUE(Enabled(window, CM_CALCULATE));
  CalculateTo(KindVolume);
  EXPECT_FALSE(window.CalcPending);
  EXPECT_TRUE(Enabled(window, CM_NEWVOLUME));
  EXPECT_TRUE(DrewSetup(&TDrawWindow::SetupMolesToVolume));
}

}  // namespace
}  // namespace calc_test
