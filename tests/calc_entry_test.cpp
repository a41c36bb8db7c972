/*
 * Checks how a quantity gets into the window, by typing or at random, and when each command is
 * enabled. Answers and random numbers are queued in the fake services first, then a command
 * consumes them. A successful entry leaves one quantity known, sets CalcPending and asks for a
 * repaint. The last tests check that command ids reach these handlers and that enabling follows
 * the substance, its being a gas and CalcPending.
 */
#include <string>
#include <vector>

#include "calc/CommandIds.h"
#include "calc/QuantityKind.h"
#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

constexpr const char* ZeroWarning = "You must enter a number !!";

using TCommand = void (TDrawWindow::*)();

// The entry command of each quantity kind.
TCommand EntryCommand(TQuantityKind kind) {
  // KindVolume leaves the switch and shares the final return, so the function returns a command
  // whatever value it is given.
  switch (kind) {
    case KindMass:
      return &TDrawWindow::NewMass;
    case KindMoles:
      return &TDrawWindow::NewMoles;
    case KindParticles:
      return &TDrawWindow::NewMolecules;
    case KindVolume:
      break;
  }
  return &TDrawWindow::NewVolume;
}

std::vector<float> Quantities(const TDrawWindow& w) { return {w.Mass, w.Moles, w.Particles, w.Volume}; }

// One quantity of the kind, the others zero.
std::vector<float> Only(TQuantityKind kind, float value) {
  // Indexing by kind relies on TQuantityKind having the same order as Quantities: mass, moles,
  // particles, volume.
  std::vector<float> q(4, 0.0f);
  q[kind] = value;
  return q;
}

struct TEntryCase {
  TQuantityKind Kind;
  const char* Typed;
  float Stored;
  std::vector<TTextAt> ChartValues;  // the value row as painted
};

void PrintTo(const TEntryCase& c, std::ostream* os) { *os << c.Kind << " \"" << c.Typed << '"'; }

class EntryTest : public CalcTest, public testing::WithParamInterface<TEntryCase> {};

TEST_P(EntryTest, StoresTheRoundedValueAlone) {
  const TEntryCase& c = GetParam();
  Choose(CO2);
  // Drops the substance choice, so that the count below covers the entry dialog alone.
  services.DialogsRun.clear();
  window.Mass = 1;  // a value from an earlier chart
  Type(c.Typed);
  (window.*EntryCommand(c.Kind))();
  ASSERT_EQ(services.DialogsRun.size(), 1u);
  EXPECT_EQ(services.DialogsRun[0].TemplateName, "INPUT");
  EXPECT_TRUE(services.Messages.empty());
  EXPECT_EQ(Quantities(window), Only(c.Kind, c.Stored));
  EXPECT_TRUE(window.CalcPending);
  EXPECT_TRUE(window.IsInvalid());
  EXPECT_TRUE(window.IsErasePending());

  std::vector<TTextAt> values;
  for (const TTextAt& t : TextsAt(PaintLog())) {
    // Values are drawn at 105 and their raised exponents at 98, so these two heights pick out the
    // value row.
    if (t.Y == 105 || t.Y == 98) values.push_back(t);
  }
  EXPECT_EQ(values, c.ChartValues);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTest,
    testing::Values(TEntryCase{KindMass, "12.345", 12.3f, {{"12.3", ChartColumn(KindMass), 105, Large}}},
                    TEntryCase{KindParticles, "6.022e23", 6.02e23f,
                               {{"6.02 x 10", ChartColumn(KindParticles), 105, Large},
                                {"23", ChartColumn(KindParticles) + Width("6.02 x 10", Large), 98, Small}}},
                    TEntryCase{KindMass, "5 grams", 5.0f, {{"5", ChartColumn(KindMass), 105, Large}}},
                    TEntryCase{KindMoles, "0.0004", 0.0004f, {{"0.0004", ChartColumn(KindMoles), 105, Large}}},
                    TEntryCase{KindVolume, "  44.8", 44.8f, {{"44.8", ChartColumn(KindVolume), 105, Large}}}));

TEST_F(CalcTest, TextThatIsNotANumberIsRefusedAndAskedAgain) {
  Choose(H2O);
  // Text without a number counts as zero, and zero is refused however it is written. 1e-50 is a
  // valid number but too small for a float, so it becomes zero too.
  for (const char* typed : {"grams", "", "0", "0.0", "1e-50"}) {
    services.Messages.clear();
    services.DialogsRun.clear();
    Type(typed);
    // The second answer serves the dialog that opens again after the warning. Without a usable
    // value or Cancel the asking would go on.
    Type("7");
    window.NewMass();
    ASSERT_EQ(services.Messages.size(), 1u) << typed;
    EXPECT_EQ(services.Messages[0].Text, ZeroWarning);
    EXPECT_EQ(services.Messages[0].Caption, "Warning");
    EXPECT_EQ(services.Messages[0].Type, MB_ICONEXCLAMATION);
    EXPECT_EQ(services.Messages[0].Owner, &window);
    EXPECT_EQ(services.DialogsRun.size(), 2u);
    EXPECT_EQ(window.Mass, 7.0f);
  }
}

TEST_F(CalcTest, CancelLeavesEverythingAsItWas) {
  Choose(H2);
  window.Mass = 4.03f;
  window.Moles = 2;
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  window.NewVolume();
  EXPECT_EQ(Quantities(window), (std::vector<float>{4.03f, 2, 0, 0}));
  // The quantities were set directly, so CalcPending is still false here and Cancel must not raise
  // it.
  EXPECT_FALSE(window.CalcPending);
  EXPECT_FALSE(window.IsInvalid());
  EXPECT_TRUE(services.Messages.empty());

  // Cancel after a refusal ends the asking too.
  Type("zero");
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  window.NewMoles();
  EXPECT_EQ(services.DialogsRun.size(), 4u);  // the substance choice, the volume and twice the moles
  EXPECT_EQ(window.Moles, 2.0f);
}

struct TRandomCase {
  unsigned Index;
  // The first number picks the kind, the second the value.
  std::deque<int> Draws;
  TQuantityKind Kind;
  float Value;
};

class RandomValueTest : public CalcTest, public testing::WithParamInterface<TRandomCase> {};

TEST_P(RandomValueTest, GivesOneQuantityDrawnAtRandom) {
  const TRandomCase& c = GetParam();
  Choose(c.Index);
  window.Volume = 3;
  services.RandomNumbers = c.Draws;
  window.CmRandomValue();
  // Together with the empty queue below, this shows that the command draws exactly two numbers.
  EXPECT_EQ(services.UnscriptedDraws, 0);
  EXPECT_TRUE(services.RandomNumbers.empty());
  EXPECT_EQ(Quantities(window), Only(c.Kind, c.Value));
  EXPECT_TRUE(window.CalcPending);
  EXPECT_TRUE(window.IsErasePending());
}

// The kind is the first number modulo 4 or 3, and the value is the second modulo 100, plus one.
// Helium's 7 gives 3, volume, and 99 gives 100. For CO2, 199 leaves 99, so 100 steps of 1e21 make
// 1e23. The largest 31-bit number leaves 1 and 47, hence 4.8 mol; adding one before the modulo
// would overflow there.
INSTANTIATE_TEST_SUITE_P(
    Draws, RandomValueTest,
    testing::Values(
        // A gas draws one of four kinds, anything else one of three.
        TRandomCase{H2, {3, 41}, KindVolume, 42}, TRandomCase{NaCl, {3, 41}, KindMass, 42},
        TRandomCase{He, {7, 99}, KindVolume, 100}, TRandomCase{H2O, {5, 0}, KindParticles, 1e21f},
        TRandomCase{CO2, {6, 199}, KindParticles, 1e23f}, TRandomCase{Na2CO3, {4, 56}, KindMoles, 5.7f},
        TRandomCase{H2SO4, {2147483647, 2147483647}, KindMoles, 4.8f}));

TEST_F(CalcTest, RandomMolesAreTenthsAndParticlesStepsOf1e21) {
  Choose(H2O);
  for (int draw = 0; draw < 100; ++draw) {
    // Serves both calls below, two numbers each: 1 selects moles and 2 selects particles. The 100
    // draws cover 0.1 to 10 mol and 1e21 to 1e23 particles.
    services.RandomNumbers = {1, draw, 2, draw};
    window.CmRandomValue();
    EXPECT_EQ(window.Moles, static_cast<float>((draw + 1) / 10.0)) << draw;
    window.CmRandomValue();
    EXPECT_EQ(window.Particles, static_cast<float>((draw + 1) * 1e21)) << draw;
  }
}

struct TEnablerState {
  bool HaveSubstance;
  bool IsGas;
  bool CalcPending;
  bool Calculate;
  bool Entries;  // New Mass, New Moles, New Molecules, Random Value
  bool Volume;
};

class EnablerTest : public CalcTest, public testing::WithParamInterface<TEnablerState> {};

TEST_P(EnablerTest, CommandsFollowTheWindowsState) {
  const TEnablerState& s = GetParam();
  window.HaveSubstance = s.HaveSubstance;
  window.IsGas = s.IsGas;
  window.CalcPending = s.CalcPending;
  const struct {
    unsigned Id;
    bool Enabled;
  } expected[] = {{CM_CALCULATE, s.Calculate},  {CM_NEWMOLES, s.Entries},     {CM_NEWMASS, s.Entries},
                  {CM_RANDOMVALUE, s.Entries}, {CM_NEWMOLECULES, s.Entries}, {CM_NEWVOLUME, s.Volume}};
  for (const auto& e : expected) {
    TCommandEnabler ce(e.Id);
    EXPECT_TRUE(window.EvCommandEnable(ce)) << e.Id;
    EXPECT_TRUE(ce.Answered()) << e.Id;
    EXPECT_EQ(ce.Enabled(), e.Enabled) << e.Id;
  }
}

// Without a substance nothing is enabled, even if IsGas is set. While a calculation is pending,
// Calculate is the one command enabled; otherwise the entries are, with New Volume for a gas
// alone.
INSTANTIATE_TEST_SUITE_P(States, EnablerTest,
                         testing::Values(TEnablerState{false, false, false, false, false, false},
                                         TEnablerState{false, true, false, false, false, false},
                                         TEnablerState{true, false, false, false, true, false},
                                         TEnablerState{true, true, false, false, true, true},
                                         TEnablerState{true, false, true, true, false, false},
                                         TEnablerState{true, true, true, true, false, false}));

TEST_F(CalcTest, CommandsReachTheirHandlers) {
  Choose(He);
  const struct {
    unsigned Id;
    const char* Template;
  } commands[] = {{CM_NEWMOLES, "INPUT"},     {CM_NEWMASS, "INPUT"},    {CM_NEWMOLECULES, "INPUT"},
                  {CM_NEWVOLUME, "INPUT"},    {CM_CALCULATE, "CONVERT"}};
  // No answer is queued, as the test looks only at which dialog each command opens.
  for (const auto& c : commands) {
    services.DialogsRun.clear();
    EXPECT_TRUE(window.HasCommand(c.Id));
    EXPECT_TRUE(window.EvCommand(c.Id));
    ASSERT_EQ(services.DialogsRun.size(), 1u) << c.Id;
    EXPECT_EQ(services.DialogsRun[0].TemplateName, c.Template);
  }
  services.RandomNumbers = {0, 9};
  EXPECT_TRUE(window.EvCommand(CM_RANDOMVALUE));
  // The kind number 0 selects mass, and 9 plus one gives 10.
  EXPECT_EQ(window.Mass, 10.0f);

  TCommandEnabler other(CM_NEWSUBSTANCE);
  // This command is not the window's own, so all three calls must return false and leave it to
  // another handler.
  EXPECT_FALSE(window.HasCommand(CM_NEWSUBSTANCE));
  EXPECT_FALSE(window.EvCommand(CM_NEWSUBSTANCE));
  EXPECT_FALSE(window.EvCommandEnable(other));
}

}  // namespace
}  // namespace calc_test
