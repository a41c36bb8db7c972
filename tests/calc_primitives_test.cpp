#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

// Drawn at (10, 100) in a fresh surface's font: every character 8 wide.
struct TNumberDrawing {
  float Value;
  std::vector<TTextAt> Texts;
  int EndX;
};

class DrawNumberTest : public testing::TestWithParam<TNumberDrawing> {
 protected:
  TDrawWindow window{nullptr};
};

TEST_P(DrawNumberTest, DrawsThreeFiguresAndMovesPastThem) {
  TRecordingDC dc;
  int x = 10;
  window.DrawNumber(x, 100, GetParam().Value, dc);
  EXPECT_EQ(TextsAt(dc.Log()), GetParam().Texts);
  EXPECT_EQ(x, GetParam().EndX);
  EXPECT_TRUE(OpsOf(dc.Log(), TDrawOp::FontOp).empty());
}

constexpr int H = SurfaceFont;

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawNumberTest,
    testing::Values(
        TNumberDrawing{0.0f, {{"0", 10, 100, H}}, 18}, TNumberDrawing{18.02f, {{"18", 10, 100, H}}, 26},
        TNumberDrawing{500.0f, {{"500", 10, 100, H}}, 34},
        TNumberDrawing{6.02e23f, {{"6.02 x 10", 10, 100, H}, {"23", 82, 93, H}}, 98},
        TNumberDrawing{1000.0f, {{"1 x 10", 10, 100, H}, {"3", 58, 93, H}}, 66},
        TNumberDrawing{0.0000123f, {{"1.23 x 10", 10, 100, H}, {"-5", 82, 93, H}}, 98},
        // Split range without an exponent: a gap as wide as the undrawn text.
        TNumberDrawing{999.0f, {{"999", 10, 100, H}}, 10 + 24 + 16},
        TNumberDrawing{0.0005f, {{"0.0005", 10, 100, H}}, 10 + 48 + 8},
        // The float nearest 0.001 lies above the double 0.001: plain, no gap.
        TNumberDrawing{0.001f, {{"0.001", 10, 100, H}}, 50},
        TNumberDrawing{-5.0f, {{"-5", 10, 100, H}}, 10 + 16 + 16},
        TNumberDrawing{-6.02e23f, {{"-6.02 x 10", 10, 100, H}, {"23", 90, 93, H}}, 106}));

class FormulaTest : public testing::Test {
 protected:
  void SetFormula(const char* formula) { std::snprintf(window.Formula, sizeof window.Formula, "%s", formula); }

  TDrawWindow window{nullptr};
  TRecordingDC dc;
};

TEST_F(FormulaTest, PlainFormulaLowersDigitsOneToFourByFive) {
  SetFormula("H2SO4");
  int x = 10;
  window.DrawFormula(x, 100, dc);
  EXPECT_EQ(TextsAt(dc.Log()), (std::vector<TTextAt>{{"H", 10, 100, H},
                                                     {"2", 18, 105, H},
                                                     {"S", 26, 100, H},
                                                     {"O", 34, 100, H},
                                                     {"4", 42, 105, H}}));
  EXPECT_EQ(x, 50);
  EXPECT_TRUE(OpsOf(dc.Log(), TDrawOp::FontOp).empty());
}

TEST_F(FormulaTest, PlainFormulaWithoutDigitsStaysOnItsLine) {
  SetFormula("NaCl");
  int x = 0;
  window.DrawFormula(x, 40, dc);
  for (const TTextAt& t : TextsAt(dc.Log())) EXPECT_EQ(t.Y, 40) << t.Text;
  EXPECT_EQ(x, 4 * 8);
}

TEST_F(FormulaTest, LargeFormulaDrawsDigitsSmallTenLowerAndReturnsToLargeFont) {
  SetFormula("CO2");
  dc.SelectObject(window.LargeFont);
  int x = 10;
  window.DrawFormulaLarge(x, 100, dc);
  EXPECT_EQ(TextsAt(dc.Log()),
            (std::vector<TTextAt>{{"C", 10, 100, Large}, {"O", 25, 100, Large}, {"2", 40, 110, Small}}));
  EXPECT_EQ(x, 50);
  EXPECT_EQ(OpsOf(dc.Log(), TDrawOp::FontOp).back().FontHeight, Large);
}

TEST_F(FormulaTest, LargeFormulaWithoutDigitsChangesNoFont) {
  SetFormula("He");
  dc.SelectObject(window.LargeFont);
  int x = 10;
  window.DrawFormulaLarge(x, 100, dc);
  EXPECT_EQ(OpsOf(dc.Log(), TDrawOp::FontOp).size(), 1u);
  EXPECT_EQ(x, 40);
}

}  // namespace
}  // namespace calc_test
