#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/Quantities.h"
#include "practice/FactorExercise.h"
#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

float& Entry(TPracticeWindow& window, int kind) { return QuantityOf(window, AllQuantityKinds[kind]); }

const char* const KindNames[] = {"Mass", "Moles", "Particles", "Volume"};
// Two moles of SO2 in each of the four quantities.
const float TwoMolesOfSO2[] = {128.12f, 2.0f, 1.2046e24f, 44.8f};

void ExpectClose(float actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-5); }

struct RouteCase {
  int Asked;
  int Given;
  std::vector<int> Route;
};

const RouteCase RouteCases[] = {
    {KindMass, KindMoles, {MolesToGrams}},
    {KindMass, KindParticles, {ParticlesToMoles, MolesToGrams}},
    {KindMass, KindVolume, {LitersToMoles, MolesToGrams}},
    {KindMoles, KindMass, {GramsToMoles}},
    {KindMoles, KindParticles, {ParticlesToMoles}},
    {KindMoles, KindVolume, {LitersToMoles}},
    {KindParticles, KindMass, {GramsToMoles, MolesToParticles}},
    {KindParticles, KindMoles, {MolesToParticles}},
    {KindParticles, KindVolume, {LitersToMoles, MolesToParticles}},
    {KindVolume, KindMass, {GramsToMoles, MolesToLiters}},
    {KindVolume, KindMoles, {MolesToLiters}},
    {KindVolume, KindParticles, {ParticlesToMoles, MolesToLiters}},
};

class PracticeRouteTest : public PracticeTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(PracticeRouteTest, ExpectsTheFactorsThroughMolesAndFillsTheAnswer) {
  const RouteCase& c = GetParam();
  Choose(SO2);
  Entry(window, c.Given) = TwoMolesOfSO2[c.Given];
  if (c.Given == KindMoles) window.CurrentMoles = window.Moles;
  Pose(c.Asked, c.Given);

  std::vector<int> route(window.Route, window.Route + 3);
  std::vector<int> expected = c.Route;
  expected.resize(3, RouteEnd);
  EXPECT_EQ(route, expected);

  for (int factor : c.Route) ClickFactor(factor);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Hooray!!!"});
  ExpectClose(Entry(window, c.Asked), TwoMolesOfSO2[c.Asked]);
  // Only the asked quantity joins the chart; the moles on the way do not.
  for (int kind = 0; kind < 4; ++kind) {
    if (kind != c.Asked && kind != c.Given) {
      EXPECT_EQ(Entry(window, kind), 0) << KindNames[kind];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPairs, PracticeRouteTest, testing::ValuesIn(RouteCases),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                           return std::string(KindNames[info.param.Asked]) + "From" + KindNames[info.param.Given];
                         });

TEST_F(PracticeTest, WrongFactorIsRefusedAndChangesNothing) {
  Choose(SO2);
  window.Moles = window.CurrentMoles = 2.5f;
  Pose(KindMass, KindMoles);
  ClickFactor(GramsToMoles);
  EXPECT_EQ(services.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Owner, &window);
  EXPECT_EQ(services.Messages[0].Text, "This is not the correct conversion factor.  The units will not work out!!!");
  EXPECT_EQ(services.Messages[0].Caption, "Warning!!!");
  EXPECT_EQ(services.Messages[0].Type, MB_ICONSTOP);
  EXPECT_EQ(window.Step, 0);
  EXPECT_EQ(window.Mass, 0);
  EXPECT_EQ(window.CurrentMoles, 2.5f);
  EXPECT_TRUE(window.QuestionActive);
  EXPECT_TRUE(TextsOf(LastSurface()).empty());

  ClickFactor(MolesToGrams);
  EXPECT_EQ(services.Beeps, (std::vector<unsigned>{MB_ICONEXCLAMATION, MB_ICONINFORMATION}));
  ExpectClose(window.Mass, 64.06 * 2.5);
  ASSERT_EQ(services.Messages.size(), 2u);
  EXPECT_EQ(services.Messages[1].Text, "You did it!!!  Be sure to copy this setup onto your paper.");
  EXPECT_EQ(services.Messages[1].Caption, "Hooray!!!");
  EXPECT_EQ(services.Messages[1].Type, MB_ICONEXCLAMATION);
}

TEST_F(PracticeTest, FortyGramsToParticlesGoesThroughMolesFirst) {
  Choose(SO2);
  window.Mass = 40;
  Pose(KindParticles, KindMass);

  ClickFactor(MolesToParticles);  // moles are not known yet
  EXPECT_EQ(Captions(), std::vector<std::string>{"Warning!!!"});
  EXPECT_EQ(window.Particles, 0);

  ClickFactor(GramsToMoles);
  EXPECT_EQ(window.Step, 1);
  ExpectClose(window.CurrentMoles, 40 / 64.06);
  EXPECT_EQ(window.Particles, 0);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Warning!!!"});

  ClickFactor(MolesToParticles);
  ExpectClose(window.Particles, 6.023e23 * 40 / 64.06);
  EXPECT_EQ(window.Moles, 0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Warning!!!", "Hooray!!!"}));
}

TEST_F(PracticeTest, ClicksBesideTheBoxesDoNothing) {
  const TPoint misses[] = {{117, 200}, {60, 227}, {5, 200}, {115, 200}, {60, 175}, {60, 280}, {377, 255}, {600, 200}};
  Choose(SO2);
  window.Moles = window.CurrentMoles = 2;
  Pose(KindMass, KindMoles);
  for (const TPoint& p : misses) Click(p.x, p.y);
  EXPECT_TRUE(services.Beeps.empty());
  EXPECT_TRUE(services.Messages.empty());
  EXPECT_EQ(window.Step, 0);
}

TEST_F(PracticeTest, CalculatePosesTheQuestionWithItsGivenFraction) {
  // The drawing is checked elsewhere: at 10 pixels a character the row's
  // end reads off its texts.
  services.SurfaceMetrics = TTextMetrics::FixedWidth;
  Choose(H2);
  window.Moles = window.CurrentMoles = 2;
  window.CalcPending = window.HaveGiven = true;
  // Moles is drawn as asked first and refused: it is known. Mass is empty
  // and drawn again as given, refused: it is not known.
  services.RandomNumbers = {1, 4, 0, 5};
  window.Calculate();
  EXPECT_EQ(window.TargetKind, KindMass);
  EXPECT_EQ(window.GivenKind, KindMoles);
  EXPECT_TRUE(services.RandomNumbers.empty());
  EXPECT_EQ(window.Step, 0);
  EXPECT_TRUE(window.QuestionActive);
  EXPECT_TRUE(window.IsErasePending());
  ASSERT_EQ(services.WindowSurfaces.size(), 1u);
  const TDrawLog& surface = LastSurface();
  ASSERT_FALSE(surface.empty());
  EXPECT_EQ(surface[0].Kind, TDrawOp::FontOp);
  EXPECT_EQ(surface[0].FontHeight, 20);
  EXPECT_EQ(window.SetupX, 85);  // after "2", " mol " and H2 at 10 pixels a character
}

TEST_F(PracticeTest, CalculateWithoutAGivenQuantityDoesNothing) {
  Choose(H2);
  window.CalcPending = true;
  window.Calculate();
  EXPECT_FALSE(window.QuestionActive);
  EXPECT_TRUE(services.WindowSurfaces.empty());
  EXPECT_EQ(services.UnscriptedDraws, 0);
}

// A chart whose only known entry is a volume of a substance that is not a
// gas cannot give a question; Calculate must not search for one forever.
TEST_F(PracticeTest, CalculateGivesUpWhenNoKnownQuantityCanBeDrawn) {
  Choose(CaS);
  window.Volume = 5;
  window.CalcPending = window.HaveGiven = true;
  window.Calculate();
  EXPECT_FALSE(window.QuestionActive);
  EXPECT_TRUE(services.WindowSurfaces.empty());
}

struct KindDrawCase {
  const char* Name;
  unsigned Substance;
  int Random;
  int Kind;  // the quantity asked for, from an empty chart but for the mass
};

const KindDrawCase KindDrawCases[] = {
    {"GasDrawsVolume", SO2, 3, KindVolume},
    {"GasWrapsAtFour", H2, 6, KindParticles},
    {"SolidNeverDrawsVolume", CaS, 4, KindMoles},
    {"SolidWrapsAtThree", Sulfur, 5, KindParticles},
};

class PracticeKindDrawTest : public PracticeTest, public testing::WithParamInterface<KindDrawCase> {};

TEST_P(PracticeKindDrawTest, VolumeOnlyForGases) {
  const KindDrawCase& c = GetParam();
  Choose(c.Substance);
  window.Mass = 10;
  window.CalcPending = window.HaveGiven = true;
  services.RandomNumbers = {c.Random, 0};
  window.Calculate();
  EXPECT_EQ(window.TargetKind, c.Kind);
  EXPECT_EQ(window.GivenKind, KindMass);
}

INSTANTIATE_TEST_SUITE_P(Draws, PracticeKindDrawTest, testing::ValuesIn(KindDrawCases),
                         [](const testing::TestParamInfo<KindDrawCase>& info) { return info.param.Name; });

struct CompletionCase {
  const char* Name;
  unsigned Substance;
  float Known[4];  // mass, moles, particles, volume before the last answer
  int Asked;
  int Factor;
};

const CompletionCase CompletionCases[] = {
    {"GasNeedsItsVolume", SO2, {128.12f, 2, 1.2046e24f, 0}, KindVolume, MolesToLiters},
    {"SolidIsDoneWithoutVolume", CaS, {144.28f, 2, 0, 0}, KindParticles, MolesToParticles},
};

class PracticeCompletionTest : public PracticeTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(PracticeCompletionTest, LastAnswerCompletesTheChart) {
  const CompletionCase& c = GetParam();
  Choose(c.Substance);
  for (int kind = 0; kind < 4; ++kind) Entry(window, kind) = c.Known[kind];
  window.CurrentMoles = window.Moles;
  Pose(c.Asked, KindMoles);
  ClickFactor(c.Factor);

  EXPECT_TRUE(IsChartComplete(window));
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Hooray!!!", "Information"}));
  EXPECT_EQ(services.Messages[1].Text,
            "You have completed the chart.  Press F2 for another substance or Exit the Program(Alt-x)");
  EXPECT_EQ(services.Messages[1].Type, MB_ICONINFORMATION);
  EXPECT_FALSE(window.QuestionActive);
  EXPECT_TRUE(window.IsErasePending());

  // No question is left to answer.
  ClickFactor(c.Factor);
  EXPECT_EQ(services.Messages.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Charts, PracticeCompletionTest, testing::ValuesIn(CompletionCases),
                         [](const testing::TestParamInfo<CompletionCase>& info) { return info.param.Name; });

struct GivenCase {
  const char* Name;
  unsigned Substance;
  int KindRandom;
  int ValueRandom;
  int Kind;
  float Value;
};

const GivenCase GivenCases[] = {
    {"LeastMass", SO2, 0, 0, KindMass, 1},
    {"MostMass", SO2, 4, 199, KindMass, 100},
    {"LeastMoles", SO2, 1, 0, KindMoles, 0.1f},
    {"MolesInTenths", SO2, 1, 24, KindMoles, 2.5f},
    {"MostMoles", SO2, 1, 99, KindMoles, 10},
    {"LeastParticles", SO2, 2, 0, KindParticles, 1e21f},
    {"ParticlesInSteps", SO2, 2, 29, KindParticles, 3e22f},
    {"MostParticles", SO2, 2, 99, KindParticles, 1e23f},
    {"Volume", H2, 3, 41, KindVolume, 42},
    {"SolidGetsMassForThree", Sulfur, 3, 41, KindMass, 42},
};

class PracticeGivenTest : public PracticeTest, public testing::WithParamInterface<GivenCase> {};

TEST_P(PracticeGivenTest, ChooseGivenSetsOneQuantityInItsSteps) {
  const GivenCase& c = GetParam();
  Choose(c.Substance);
  services.RandomNumbers = {c.KindRandom, c.ValueRandom};
  window.ChooseGiven();
  for (int kind = 0; kind < 4; ++kind) {
    if (kind == c.Kind)
      ExpectClose(Entry(window, kind), c.Value);
    else
      EXPECT_EQ(Entry(window, kind), 0) << KindNames[kind];
  }
  EXPECT_EQ(window.CurrentMoles, c.Kind == KindMoles ? window.Moles : 0.0f);
  EXPECT_TRUE(window.HaveGiven);
  EXPECT_TRUE(window.CalcPending);
  EXPECT_TRUE(window.QuestionActive);  // and the first question is posed
  EXPECT_EQ(window.GivenKind, c.Kind);
}

INSTANTIATE_TEST_SUITE_P(Values, PracticeGivenTest, testing::ValuesIn(GivenCases),
                         [](const testing::TestParamInfo<GivenCase>& info) { return info.param.Name; });

TEST_F(PracticeTest, ChooseGivenDrawsBothNumbersAgainForAKnownKind) {
  Choose(SO2);
  window.Mass = 5;
  services.RandomNumbers = {0, 10, 1, 24};
  window.ChooseGiven();
  EXPECT_EQ(window.Moles, 2.5f);
  EXPECT_EQ(window.Mass, 0);
}

TEST_F(PracticeTest, ChooseGivenOnACompleteChartReportsIt) {
  Choose(Sulfur);
  window.Mass = 64;
  window.Moles = 2;
  window.Particles = 1.2e24f;
  window.ChooseGiven();
  EXPECT_EQ(Captions(), std::vector<std::string>{"Information"});
  EXPECT_FALSE(window.QuestionActive);
  EXPECT_EQ(services.UnscriptedDraws, 0);
}


struct WholeChartCase {
  const char* Name;
  unsigned Substance;
  std::vector<int> Tiles;  // positions clicked for the right weight
};

const WholeChartCase WholeChartCases[] = {
    {"SO2", SO2, {1, 2, 2}},
    {"AmmoniumCarbonate", AmmoniumCarbonate, {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 4, 4}},
    {"NaClO3", NaClO3, {2, 3, 1, 1, 1}},
    {"H2", H2, {1, 1}},
    {"CalciumNitrate", CalciumNitrate, {3, 1, 1, 2, 2, 2, 2, 2, 2}},
    {"CaS", CaS, {1, 2}},
    {"S", Sulfur, {1}},
};

class PracticeWholeChartTest : public PracticeTest, public testing::WithParamInterface<WholeChartCase> {};

// A student who always picks the right factor gets from the tiles to a
// complete chart whose entries agree with each other.
TEST_P(PracticeWholeChartTest, RightPicksCompleteTheChart) {
  const WholeChartCase& c = GetParam();
  Choose(c.Substance);
  for (int position : c.Tiles) ClickTile(position);
  ASSERT_TRUE(window.QuestionActive);

  // At most two factors for each of at most three questions.
  for (int picks = 0; picks < 6 && window.QuestionActive; ++picks) ClickFactor(window.Route[window.Step]);
  EXPECT_FALSE(window.QuestionActive);
  EXPECT_TRUE(IsChartComplete(window));
  std::vector<std::string> captions = Captions();
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Hooray!!!"), window.IsGas ? 3 : 2);
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Warning!!!"), 0);
  EXPECT_EQ(captions.back(), "Information");

  const double moles = window.Moles;
  ExpectClose(window.Mass, window.Gfm * moles);
  ExpectClose(window.Particles, 6.023e23 * moles);
  if (window.IsGas)
    ExpectClose(window.Volume, 22.4 * moles);
  else
    EXPECT_EQ(window.Volume, 0);
}

INSTANTIATE_TEST_SUITE_P(Substances, PracticeWholeChartTest, testing::ValuesIn(WholeChartCases),
                         [](const testing::TestParamInfo<WholeChartCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace practice_test
