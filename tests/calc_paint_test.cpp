/*
 * Paints the window into a recording device and compares the texts, positions, fonts and colours
 * with the expected layout. Without a substance there is just a prompt; with one, a start screen
 * appears until CalcPending is set, and then the chart. The tests set the window's fields directly
 * before PaintLog, so no entry or conversion takes part. Painting also changes state: the start
 * screen sets Gfm, and a completed chart clears CalcPending.
 */
#include <vector>

#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

constexpr TColor Black{0, 0, 0};
constexpr TColor Blue{0, 0, 255};
constexpr TColor Red{255, 0, 0};
constexpr TColor White{255, 255, 255};
constexpr TColor Magenta{255, 0, 255};

// Texts after the substance line (its caption and the formula's characters).
std::vector<TTextAt> TextsAfterSubstanceLine(const TDrawLog& log, size_t formulaLength) {
  std::vector<TTextAt> texts = TextsAt(log);
  // The formula is drawn one character at a time, so H2O takes three texts and the caption one
  // more. The log must hold at least that many.
  texts.erase(texts.begin(), texts.begin() + static_cast<long>(1 + formulaLength));
  return texts;
}

const TDrawOp& TextOp(const TDrawLog& log, const std::string& text) {
  const TDrawOp* op = FindText(log, text);
  EXPECT_NE(op, nullptr) << text;
  // Static because the function returns a reference. A missing text is reported above, and the
  // caller can still read a colour from this empty operation instead of following a null pointer.
  // A found operation lies inside log, which must outlive the result.
  static const TDrawOp none;
  return op ? *op : none;
}

TEST_F(CalcTest, WithoutSubstanceOnlyThePromptIsDrawn) {
  EXPECT_EQ(TextsAt(PaintLog()), (std::vector<TTextAt>{{"Press F2 to start a new substance.", 200, 5, SurfaceFont}}));
  Choose(H2O);
  // The chosen formula and tiles are still in the window, so this shows that HaveSubstance alone
  // decides whether they are drawn.
  window.HaveSubstance = false;  // as after a change of mode
  TDrawLog log = PaintLog();
  EXPECT_EQ(TextsAt(log), (std::vector<TTextAt>{{"Press F2 to start a new substance.", 200, 5, SurfaceFont}}));
  EXPECT_TRUE(OpsOf(log, TDrawOp::BlitOp).empty());
}

TEST_F(CalcTest, WaterStartScreen) {
  Choose(H2O);
  // Cleared so that the check at the end proves the paint has set it.
  window.Gfm = 0;
  TDrawLog log = PaintLog();
  // The formula's digits are small, 13 lower, and measured in their own font.
  TExpectedRow line(200);
  line.Move("Substance: ", 10, Large).Formula("H2O", 10, Large, 13, Small);
  std::vector<TTextAt> expected = line.Texts;
  expected.push_back({"Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol", 20, 110, Large});
  expected.push_back({"Click on new mass, moles, molecules, or random value.", 5, 300, Large});
  EXPECT_EQ(TextsAt(log), expected);
  EXPECT_EQ(TextOp(log, "Substance: ").Color, Black);
  EXPECT_EQ(TextOp(log, "O").Color, Black);
  EXPECT_EQ(TextOp(log, "Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol").Color, Blue);
  EXPECT_EQ(TextOp(log, "Click on new mass, moles, molecules, or random value.").Color, Red);
  EXPECT_EQ(window.Gfm, 18.02f);
  EXPECT_FALSE(window.CalcPending);
}

TEST_F(CalcTest, WaterChartWithAGivenMass) {
  Choose(H2O);
  window.Mass = 5;
  window.CalcPending = true;
  TDrawLog log = PaintLog();
  TExpectedRow gfm(175);
  // 18.02 to three figures is 18.0, and the trailing zero is dropped, which leaves "18". The unit
  // stands 5 further to the right.
  gfm.Move("GFM: ", 45, Large).Move("18", 45, Large);
  gfm.X += 5;
  gfm.Stay("g/mol", 45, Large);
  TExpectedRow labels(10);
  labels.Move("Mass(g) :     ", 75, Large).Move("Moles:         ", 75, Large).Move("Molecules:          ", 75, Large);
  std::vector<TTextAt> expected{{"Click on calculate to find another quantity.", 10, 350, Small}};
  expected.insert(expected.end(), gfm.Texts.begin(), gfm.Texts.end());
  expected.insert(expected.end(), labels.Texts.begin(), labels.Texts.end());
  // The sole value expected: moles and particles are zero, meaning unknown, so their columns stay
  // empty.
  expected.push_back({"5", 10, 105, Large});
  // The order of the texts is compared too: instruction, gram formula mass, labels, then values.
  EXPECT_EQ(TextsAfterSubstanceLine(log, 3), expected);
  EXPECT_EQ(TextOp(log, "Click on calculate to find another quantity.").Color, Blue);
  EXPECT_EQ(TextOp(log, "GFM: ").Color, White);
  EXPECT_EQ(TextOp(log, "g/mol").Color, White);
  EXPECT_EQ(TextOp(log, "Moles:         ").Color, Magenta);
  EXPECT_EQ(TextOp(log, "5").Color, Red);
  EXPECT_TRUE(OpsOf(log, TDrawOp::BlitOp).empty());
  EXPECT_TRUE(window.CalcPending);
}

TEST_F(CalcTest, HeliumChartLabelsAtomsAndVolume) {
  Choose(He);
  window.Volume = 22.4f;
  window.CalcPending = true;
  std::vector<TTextAt> texts = TextsAt(PaintLog());
  // The volume label follows the atoms label; its value stands after the
  // wider molecules heading, which is not drawn.
  TExpectedRow labels(10);
  labels.Move("Mass(g) :     ", 75, Large).Move("Moles:         ", 75, Large).Move("Atoms:              ", 75, Large);
  labels.Stay("Volume(l) :", 75, Large);
  std::vector<TTextAt> expected = labels.Texts;
  expected.push_back({"22.4", ChartColumn(KindVolume), 105, Large});
  // The last five texts are the four labels and the one known value.
  EXPECT_EQ(std::vector<TTextAt>(texts.end() - 5, texts.end()), expected);
}

TEST_F(CalcTest, SodiumChlorideChartHasNoVolumeLabel) {
  Choose(NaCl);
  window.Moles = 2;
  window.CalcPending = true;
  TDrawLog log = PaintLog();
  EXPECT_NE(FindText(log, "Formula Units :     "), nullptr);
  EXPECT_EQ(FindText(log, "Volume(l) :"), nullptr);
  // Mass is unknown, yet the value keeps to the moles column, which begins where the mass label
  // ends. Columns do not close up over missing values.
  EXPECT_EQ(TextOp(log, "2").X, 10 + Width("Mass(g) :     ", Large));
}

TEST_F(CalcTest, ChartSplitsALargeValueWithASmallRaisedExponent) {
  Choose(H2O);
  window.Particles = 6.02e23f;
  // Small enough to need an exponent: 0.0000123 is drawn as 1.23 x 10 with -5 raised, whereas
  // 0.0004 in the entry tests is written out.
  window.Moles = 0.0000123f;
  window.CalcPending = true;
  TDrawLog log = PaintLog();
  std::vector<TTextAt> texts = TextsAt(log);
  // Each exponent stands after its mantissa as wide as the large font draws it.
  const int moles = ChartColumn(KindMoles);
  const int particles = ChartColumn(KindParticles);
  // Two known values give four texts, each mantissa followed by its exponent. The exponent sits 7
  // higher, at 98 against 105.
  EXPECT_EQ(std::vector<TTextAt>(texts.end() - 4, texts.end()),
            (std::vector<TTextAt>{{"1.23 x 10", moles, 105, Large},
                                  {"-5", moles + Width("1.23 x 10", Large), 98, Small},
                                  {"6.02 x 10", particles, 105, Large},
                                  {"23", particles + Width("6.02 x 10", Large), 98, Small}}));
  // The large font comes back after each exponent.
  EXPECT_EQ(log.back().Kind, TDrawOp::FontOp);
  EXPECT_EQ(log.back().FontHeight, Large);
}

// Every row of the catalogue: the labels follow one another, the particle
// label names the row's particles, only a gas has a volume label, and each
// known value stands in its column.
struct TChartRow {
  unsigned Index;
  const char* ParticleLabel;
  bool HasVolume;
};

void PrintTo(const TChartRow& row, std::ostream* os) { *os << "substance " << row.Index; }

class ChartColumnsTest : public CalcTest, public testing::WithParamInterface<TChartRow> {};

TEST_P(ChartColumnsTest, LabelsFollowEachOtherAndValuesStandInTheirColumns) {
  const TChartRow& row = GetParam();
  Choose(row.Index);
  // Four different digits, so that swapped columns would show, and small enough to need no
  // exponent. The volume is set even for substances that are not gases: its value is still drawn,
  // because a non-zero quantity is enough for that, while the label depends on the gas.
  window.Mass = 1;
  window.Moles = 2;
  window.Particles = 3;
  window.Volume = 4;
  window.CalcPending = true;
  const TDrawLog log = PaintLog();
  std::vector<TTextAt> labels;
  std::vector<TTextAt> values;
  for (const TTextAt& t : TextsAt(log)) {
    // The height tells the rows apart: labels stand at 75 and values at 105, while the formula
    // mass at 45 and the instruction at 350 match neither.
    if (t.Y == 75) labels.push_back(t);
    if (t.Y == 105) values.push_back(t);
  }
  TExpectedRow expected(10);
  expected.Move("Mass(g) :     ", 75, Large).Move("Moles:         ", 75, Large).Move(row.ParticleLabel, 75, Large);
  if (row.HasVolume) expected.Stay("Volume(l) :", 75, Large);
  EXPECT_EQ(labels, expected.Texts);
  EXPECT_EQ(values, (std::vector<TTextAt>{{"1", ChartColumn(KindMass), 105, Large},
                                          {"2", ChartColumn(KindMoles), 105, Large},
                                          {"3", ChartColumn(KindParticles), 105, Large},
                                          {"4", ChartColumn(KindVolume), 105, Large}}));
}

// The blanks at the end count towards the label's width and so decide where the next label begins.
constexpr const char* MoleculesLabel = "Molecules:          ";
constexpr const char* FormulaUnitsLabel = "Formula Units :     ";

INSTANTIATE_TEST_SUITE_P(Catalogue, ChartColumnsTest,
                         testing::Values(TChartRow{H2, MoleculesLabel, true},
                                         TChartRow{He, "Atoms:              ", true},
                                         TChartRow{H2O, MoleculesLabel, false}, TChartRow{CO2, MoleculesLabel, true},
                                         TChartRow{NaCl, FormulaUnitsLabel, false},
                                         TChartRow{H2SO4, MoleculesLabel, false},
                                         TChartRow{Na2CO3, FormulaUnitsLabel, false}));

// Four quantities and whether they complete the chart. Zero means unknown; the paint does not
// check that the others agree with one another.
struct TCompleteness {
  unsigned Index;
  float Mass, Moles, Particles, Volume;
  bool Complete;
};

class ChartCompletenessTest : public CalcTest, public testing::WithParamInterface<TCompleteness> {};

TEST_P(ChartCompletenessTest, InstructionAndPendingFollowTheKnownQuantities) {
  const TCompleteness& c = GetParam();
  Choose(c.Index);
  window.Mass = c.Mass;
  window.Moles = c.Moles;
  window.Particles = c.Particles;
  window.Volume = c.Volume;
  // Needed to get the chart at all, since choosing a substance leaves it false and the start
  // screen would be drawn.
  window.CalcPending = true;
  TDrawLog log = PaintLog();
  const char* instruction = c.Complete
                                ? "Click on new mass, moles, molecules, or random value for a new quantity."
                                : "Click on calculate to find another quantity.";
  EXPECT_NE(FindText(log, instruction), nullptr);
  // The paint itself clears the flag when nothing is left to find, and this is what later switches
  // the commands from Calculate back to the entries. With a quantity missing it must stay set.
  EXPECT_EQ(window.CalcPending, !c.Complete);
}

// Mass, moles and particles are enough for a substance that is not a gas. Helium with the same
// three stays incomplete until 44.8 l is known as well.
INSTANTIATE_TEST_SUITE_P(Cases, ChartCompletenessTest,
                         testing::Values(TCompleteness{H2O, 36, 2, 1.2e24f, 0, true},
                                         TCompleteness{NaCl, 58.4f, 1, 6.02e23f, 0, true},
                                         TCompleteness{H2O, 36, 2, 0, 0, false},
                                         TCompleteness{H2O, 0, 2, 1.2e24f, 0, false},
                                         TCompleteness{He, 8, 2, 1.2e24f, 0, false},
                                         TCompleteness{He, 8, 2, 1.2e24f, 44.8f, true}));

}  // namespace
}  // namespace calc_test
