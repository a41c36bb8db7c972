#include <cmath>
#include <string>
#include <vector>

#include "tests/element_tiles.h"
#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

struct TManualRow {
  unsigned Index;
  const char* Formula;
  float Gfm;
  bool IsGas;
  std::vector<TTile> Tiles;  // positions 1 to 4
  const char* ParticleUnit;
  const char* ParticleHeading;
};

void PrintTo(const TManualRow& row, std::ostream* os) { *os << row.Formula; }

class ManualCatalogTest : public PracticeTest, public testing::WithParamInterface<TManualRow> {
 protected:
  // The count under each tile, as drawn.
  std::vector<TTextAt> CountsDrawn() {
    std::vector<TTextAt> counts;
    for (const TTextAt& t : TextsAt(PaintLog())) {
      if (t.Y == 110 && t.X != 5) counts.push_back(t);
    }
    return counts;
  }
};

TEST_P(ManualCatalogTest, RowIsChosenAndDrawnWithItsTiles) {
  const TManualRow& row = GetParam();
  Choose(row.Index);
  EXPECT_STREQ(window.Formula, row.Formula);
  EXPECT_EQ(window.Gfm, row.Gfm);
  EXPECT_EQ(window.IsGas, row.IsGas);

  const TDrawLog log = PaintLog();
  TExpectedRow line(200);
  line.Move("Substance: ", 10, Large).Formula(row.Formula, 10, Large, 13, Small);
  EXPECT_TRUE(HasRun(TextsAt(log), line.Texts));
  const std::vector<TDrawOp> blits = OpsOf(log, TDrawOp::BlitOp);
  ASSERT_EQ(blits.size(), row.Tiles.size());
  for (size_t k = 0; k < blits.size(); ++k) {
    EXPECT_EQ(blits[k].Text, row.Tiles[k].Picture) << "position " << k + 1;
    EXPECT_EQ(blits[k].X, 180 + 80 * static_cast<int>(k));
    EXPECT_EQ(blits[k].Y, 40);
  }
}

// Each tile adds the mass printed on it.
TEST_P(ManualCatalogTest, EachTileAddsItsAtomicMass) {
  const TManualRow& row = GetParam();
  for (size_t k = 0; k < row.Tiles.size(); ++k) {
    Choose(row.Index);
    ClickTile(static_cast<int>(k) + 1);
    EXPECT_EQ(window.CurrentWeight, static_cast<float>(row.Tiles[k].Mass)) << row.Tiles[k].Picture;
  }
}

// Clicking every tile as often as the formula has its atoms is right only
// with the last click, with each count drawn under its tile till then.
TEST_P(ManualCatalogTest, AtomsOfTheFormulaMakeTheGramFormulaMass) {
  const TManualRow& row = GetParam();
  Choose(row.Index);
  std::vector<TTextAt> counts;
  int clicksLeft = 0;
  for (const TTile& tile : row.Tiles) clicksLeft += tile.Atoms;
  for (size_t k = 0; k < row.Tiles.size(); ++k) {
    for (int atom = 1; atom <= row.Tiles[k].Atoms; ++atom) {
      ClickTile(static_cast<int>(k) + 1);
      if (--clicksLeft == 0) break;
      ASSERT_TRUE(services.Messages.empty()) << "after atom " << atom << " of " << row.Tiles[k].Picture;
      std::vector<TTextAt> expected = counts;
      expected.push_back({std::to_string(atom), 80 * (static_cast<int>(k) + 1) + 130, 110, Small});
      EXPECT_EQ(CountsDrawn(), expected);
    }
    counts.push_back({std::to_string(row.Tiles[k].Atoms), 80 * (static_cast<int>(k) + 1) + 130, 110, Small});
  }
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Text, "You have the correct gram formula mass!!");
  EXPECT_NEAR(window.CurrentWeight, row.Gfm, 0.001);
  EXPECT_TRUE(window.CalcPending);
}

// The chart's particle heading, the volume heading of a gas, and the unit
// word in both particle factor boxes and in the question.
TEST_P(ManualCatalogTest, ExerciseScreenNamesTheParticles) {
  const TManualRow& row = GetParam();
  Choose(row.Index);
  window.Mass = 10;
  Pose(KindParticles, KindMass);
  const TDrawLog log = PaintLog();
  TExpectedRow headings(10);
  headings.Move("Mass(g) :     ", 75, Large).Move("Moles:         ", 75, Large).Move(row.ParticleHeading, 75, Large);
  if (row.IsGas) headings.Stay("Volume(l) :", 75, Large);
  std::vector<TTextAt> drawn;
  for (const TTextAt& t : TextsAt(log)) {
    if (t.Y == 75) drawn.push_back(t);
  }
  EXPECT_EQ(drawn, headings.Texts);

  const int unitX = 125 + Width("6.02 x 10", Small) + Width("23", Small);
  EXPECT_NE(FindTextAt(log, row.ParticleUnit, unitX, 184), nullptr);
  EXPECT_NE(FindTextAt(log, row.ParticleUnit, unitX, 260), nullptr);
  EXPECT_NE(FindTextAt(log, row.ParticleUnit, 20 + Width("How many ", Large), 140), nullptr);
}

constexpr const char* Molecules = " molecules ";
constexpr const char* FormulaUnits = " frm unt ";
constexpr const char* MoleculesHeading = "Molecules:          ";
constexpr const char* FormulaUnitsHeading = "Formula Units :     ";

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ManualCatalogTest,
    testing::Values(
        TManualRow{SO2, "SO2", 64.06f, true, {tile::S(1), tile::O(2)}, Molecules, MoleculesHeading},
        TManualRow{AmmoniumCarbonate, "(NH4)2CO3", 96.094f, false,
                   {tile::H(8), tile::C(1), tile::N(2), tile::O(3)}, FormulaUnits, FormulaUnitsHeading},
        TManualRow{NaClO3, "NaClO3", 106.44f, false, {tile::O(3), tile::Na(1), tile::Cl(1)}, FormulaUnits,
                   FormulaUnitsHeading},
        TManualRow{H2, "H2", 2.016f, true, {tile::H(2)}, Molecules, MoleculesHeading},
        TManualRow{CalciumNitrate, "Ca(NO3)2", 164.1f, false, {tile::N(2), tile::O(6), tile::Ca(1)}, FormulaUnits,
                   FormulaUnitsHeading},
        TManualRow{CaS, "CaS", 72.14f, false, {tile::S(1), tile::Ca(1)}, " form unts ", FormulaUnitsHeading},
        TManualRow{Sulfur, "S", 32.06f, false, {tile::S(1)}, " atoms ", "Atoms:              "}),
    [](const testing::TestParamInfo<TManualRow>& info) { return "Row" + std::to_string(info.param.Index); });

}  // namespace
}  // namespace practice_test
