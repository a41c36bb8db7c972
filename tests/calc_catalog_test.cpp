/*
 * Takes each Auto-mode substance through its two screens and compares them with one table row. The
 * first paint, with no quantity known, must show the formula, the element tiles and the gram
 * formula mass working, and must set Gfm. Setting a mass and CalcPending then switches the next
 * paint to the chart, where the particle and volume labels are checked.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/element_tiles.h"
#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

constexpr TColor Blue{0, 0, 255};
constexpr TColor Red{255, 0, 0};

struct TAutoRow {
  unsigned Index;
  const char* Formula;
  bool IsGas;
  const char* ParticleLabel;
  // One tile for each element, not for each atom: H2 has a single tile that counts two atoms.
  std::vector<TTile> Tiles;  // left to right
  const char* Working;
  int WorkingX;
  float Gfm;
};

void PrintTo(const TAutoRow& row, std::ostream* os) { *os << row.Formula; }

class AutoCatalogTest : public CalcTest, public testing::WithParamInterface<TAutoRow> {};

TEST_P(AutoCatalogTest, RowIsChosenDrawnAndCharted) {
  const TAutoRow& row = GetParam();
  Choose(row.Index);
  EXPECT_STREQ(window.Formula, row.Formula);
  EXPECT_EQ(window.IsGas, row.IsGas);

  // Cleared so that the next check proves painting the start screen fills it in.
  window.Gfm = 0;
  const TDrawLog start = PaintLog();
  EXPECT_EQ(window.Gfm, row.Gfm);
  // The tiles, counted as the formula has them, weigh its gram formula mass
  // to the working's last figure.
  double weight = 0;
  for (const TTile& tile : row.Tiles) weight += tile.Atoms * tile.Mass;
  // The margin allows for the rounded total. Water adds up to 2(1.008) + 16.00 = 18.016, which is
  // 0.004 away from 18.02.
  EXPECT_NEAR(weight, row.Gfm, 0.005);

  TExpectedRow line(200);
  line.Move("Substance: ", 10, Large).Formula(row.Formula, 10, Large, 13, Small);
  std::vector<TTextAt> expected = line.Texts;
  expected.push_back({row.Working, row.WorkingX, 110, Large});
  expected.push_back({row.IsGas ? "Click on new mass, moles, molecules, volume or random value."
                                : "Click on new mass, moles, molecules, or random value.",
                      5, 300, Large});
  EXPECT_EQ(TextsAt(start), expected);
  EXPECT_EQ(FindText(start, row.Working)->Color, Blue);
  EXPECT_EQ(TextsOf(start).back().Color, Red);

  const std::vector<TDrawOp> blits = OpsOf(start, TDrawOp::BlitOp);
  ASSERT_EQ(blits.size(), row.Tiles.size());
  for (size_t i = 0; i < blits.size(); ++i) {
    EXPECT_EQ(blits[i].Text, row.Tiles[i].Picture);
    // Tiles are 64 wide and start 80 apart, which leaves a gap of 16. The three of H2SO4 stand at
    // 20, 100 and 180.
    EXPECT_EQ(blits[i].X, 20 + 80 * static_cast<int>(i));
    EXPECT_EQ(blits[i].Y, 40);
    EXPECT_EQ(blits[i].X2, 64);
    EXPECT_EQ(blits[i].Y2, 64);
  }

  window.Mass = 1;
  window.CalcPending = true;
  const TDrawLog chart = PaintLog();
  const TDrawOp* label = FindText(chart, row.ParticleLabel);
  ASSERT_NE(label, nullptr) << row.ParticleLabel;
  EXPECT_EQ(label->Y, 75);
  EXPECT_EQ(FindText(chart, "Volume(l) :") != nullptr, row.IsGas);
}

// The trailing blanks belong to the labels: they are part of the drawn width that places the next
// column.
constexpr const char* Molecules = "Molecules:          ";
constexpr const char* Atoms = "Atoms:              ";
constexpr const char* FormulaUnits = "Formula Units :     ";

// The formulas also name the test cases, so they must stay unique and contain nothing but letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, AutoCatalogTest,
    testing::Values(
        TAutoRow{H2, "H2", true, Molecules, {tile::H(2)}, "Gram Formula Mass = 2(1.008) = 2.016 g/mol", 20, 2.016f},
        TAutoRow{He, "He", true, Atoms, {tile::He(1)}, "Gram Formula Mass = 4.003 g/mol", 20, 4.003f},
        TAutoRow{H2O, "H2O", false, Molecules, {tile::H(2), tile::O(1)},
                 "Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol", 20, 18.02f},
        TAutoRow{CO2, "CO2", true, Molecules, {tile::C(1), tile::O(2)},
                 "Gram Formula Mass = 12.01 + 2(16.00) = 44.01 g/mol", 20, 44.01f},
        TAutoRow{NaCl, "NaCl", false, FormulaUnits, {tile::Na(1), tile::Cl(1)},
                 "Gram Formula Mass = 22.99 + 35.45 = 58.44 g/mol", 20, 58.44f},
        TAutoRow{H2SO4, "H2SO4", false, Molecules, {tile::H(2), tile::S(1), tile::O(4)},
                 "GFM = 2(1.008) + 32.06 + 4(16.00) = 98.08 g/mol", 5, 98.08f},
        TAutoRow{Na2CO3, "Na2CO3", false, FormulaUnits, {tile::Na(2), tile::C(1), tile::O(3)},
                 "GFM = 2(22.99) + 12.01 + 3(16.00) = 105.99 g/mol", 5, 105.99f}),
    [](const testing::TestParamInfo<TAutoRow>& info) { return std::string(info.param.Formula); });

}  // namespace
}  // namespace calc_test
