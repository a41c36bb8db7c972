/*
 * Checks the limits on typed quantities from both sides. Values outside the range of their kind,
 * or not finite, must bring a warning and a second dialog and store nothing. The limits themselves
 * must be accepted, and conversions started from them must stay ordinary floats, which is what
 * keeps the ranges narrower than a float allows. Enter sends a value to the command of its kind,
 * with the answers queued beforehand.
 */
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "calc/QuantityKind.h"
#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

void Enter(TDrawWindow& window, TQuantityKind kind) {
  switch (kind) {
    case KindMass:
      return window.NewMass();
    case KindMoles:
      return window.NewMoles();
    case KindParticles:
      return window.NewMolecules();
    case KindVolume:
      return window.NewVolume();
  }
}

// Mass and volume share the range in the final return. They are still named in the switch, so a
// compiler that checks enum switches can point out a kind added later.
const char* RangeWarning(TQuantityKind kind) {
  switch (kind) {
    case KindMoles:
      return "You must enter a number from 1e-24 to 1e+12 !!";
    case KindParticles:
      return "You must enter a number from 1 to 1e+36 !!";
    case KindMass:
    case KindVolume:
      break;
  }
  return "You must enter a number from 1e-24 to 1e+14 !!";
}

struct TBadEntry {
  TQuantityKind Kind;
  const char* Typed;
};

// GoogleTest finds this through the argument's namespace and uses it to show the parameter as its
// kind number and the typed text instead of raw bytes.
void PrintTo(const TBadEntry& c, std::ostream* os) { *os << c.Kind << " \"" << c.Typed << '"'; }

class BadInputTest : public CalcTest, public testing::WithParamInterface<TBadEntry> {};

TEST_P(BadInputTest, IsRefusedWithAWarningAndAskedAgain) {
  const TBadEntry& c = GetParam();
  Choose(H2);
  // Forgets the dialogs run while choosing the substance, so that the count below covers only the
  // entry.
  services.DialogsRun.clear();
  Type(c.Typed);
  // The refused value makes the program ask again, and Cancel ends that second dialog. That makes
  // two dialogs but only one warning.
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  Enter(window, c.Kind);
  EXPECT_EQ(services.DialogsRun.size(), 2u);
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Text, RangeWarning(c.Kind));
  EXPECT_EQ(services.Messages[0].Caption, "Warning");
  EXPECT_EQ(services.Messages[0].Type, MB_ICONEXCLAMATION);
  // A sum of 0 shows nothing was stored; a NaN that slipped through would fail as well, since it
  // equals nothing.
  EXPECT_EQ(window.Mass + window.Moles + window.Particles + window.Volume, 0.0f);
  EXPECT_FALSE(window.CalcPending);
}

// Some of these fail only through their type: 1e39 and 1e308 fit a double but not a float, 1e400
// fits neither, and 1e-40 is below the smallest normal float.
INSTANTIATE_TEST_SUITE_P(
    HostileTexts, BadInputTest,
    testing::Values(TBadEntry{KindMass, "-5"}, TBadEntry{KindMass, "inf"}, TBadEntry{KindMoles, "nan"},
                    TBadEntry{KindParticles, "1e39"}, TBadEntry{KindVolume, "-1e-3"},
                    TBadEntry{KindMass, "-infinity"}, TBadEntry{KindMoles, "1e-40"},
                    TBadEntry{KindParticles, "-6.02e23"}, TBadEntry{KindVolume, "1e308"},
                    TBadEntry{KindMass, "1e400"}));

INSTANTIATE_TEST_SUITE_P(PastTheBounds, BadInputTest,
                         testing::Values(TBadEntry{KindMass, "9.9e-25"}, TBadEntry{KindMass, "1.01e14"},
                                         TBadEntry{KindMoles, "9.9e-25"}, TBadEntry{KindMoles, "1.01e12"},
                                         TBadEntry{KindParticles, "0.99"}, TBadEntry{KindParticles, "1.01e36"},
                                         TBadEntry{KindVolume, "9.9e-25"}, TBadEntry{KindVolume, "1.01e14"}));

struct TBound {
  TQuantityKind Kind;
  const char* Typed;
  // The typed text as a float, so that the comparison can be exact.
  float Stored;
};

constexpr TBound Bounds[] = {
    {KindMass, "1e-24", 1e-24f},  {KindMass, "1e14", 1e14f},      {KindMoles, "1e-24", 1e-24f},
    {KindMoles, "1e12", 1e12f},   {KindParticles, "1", 1.0f},     {KindParticles, "1e36", 1e36f},
    {KindVolume, "1e-24", 1e-24f}, {KindVolume, "1e14", 1e14f},
};

TEST_F(CalcTest, TheBoundsThemselvesAreAccepted) {
  // Hydrogen is a gas, so the volume limits can be entered too.
  Choose(H2);
  for (const TBound& b : Bounds) {
    Type(b.Typed);
    Enter(window, b.Kind);
    // Indexed by kind, so the order has to match TQuantityKind: mass, moles, particles, volume.
    const float stored[] = {window.Mass, window.Moles, window.Particles, window.Volume};
    EXPECT_EQ(stored[b.Kind], b.Stored) << b.Typed;
  }
  EXPECT_TRUE(services.Messages.empty());
}

// FLT_MIN is the smallest normal float, about 1.18e-38. Zero, negative values and the less precise
// numbers below it fail, and so do infinity and NaN.
bool IsNormalPositive(float v) { return std::isfinite(v) && v >= FLT_MIN; }

// From a value at either end of its range, every route to every other
// quantity, and the rest of the chart after it, stays a normal float, for
// the lightest and the heaviest substance (and the heaviest gas).
TEST_F(CalcTest, EveryRouteFromTheBoundsStaysAFiniteNonZeroFloat) {
  for (unsigned substance : {H2, CO2, Na2CO3}) {
    Choose(substance);
    for (const TBound& b : Bounds) {
      // Only a gas has a volume, so for Na2CO3 it is skipped as a start, as a first target and
      // among the remaining ones.
      if (b.Kind == KindVolume && !window.IsGas) continue;
      for (TQuantityKind first : {KindMass, KindMoles, KindParticles, KindVolume}) {
        if (first == b.Kind || (first == KindVolume && !window.IsGas)) continue;
        Type(b.Typed);
        Enter(window, b.Kind);
        ASSERT_TRUE(window.CalcPending) << b.Typed;
        // The first target varies, then the others follow in fixed order. From a mass of CO2 with
        // particles first, the order is particles, moles, volume, which fills the chart.
        std::vector<TQuantityKind> targets = {first};
        for (TQuantityKind k : {KindMass, KindMoles, KindParticles, KindVolume}) {
          if (k != first && k != b.Kind && (k != KindVolume || window.IsGas)) targets.push_back(k);
        }
        for (TQuantityKind target : targets) {
          services.DialogAnswers.push_back(TDialogAnswer::Check(511 + target));
          window.Calculate();
        }
        const std::string where = std::to_string(substance) + " from " + b.Typed + " first to " +
                                  std::to_string(first);
        EXPECT_TRUE(IsNormalPositive(window.Mass)) << where << ": " << window.Mass;
        EXPECT_TRUE(IsNormalPositive(window.Moles)) << where << ": " << window.Moles;
        EXPECT_TRUE(IsNormalPositive(window.Particles)) << where << ": " << window.Particles;
        if (window.IsGas) {
          EXPECT_TRUE(IsNormalPositive(window.Volume)) << where << ": " << window.Volume;
        }
        // The chart is complete once the last target is worked out, so nothing may be left
        // pending.
        EXPECT_FALSE(window.CalcPending) << where;
      }
    }
  }
  EXPECT_TRUE(services.Messages.empty());
}

}  // namespace
}  // namespace calc_test
