/*
 * Calls DrawNumber, DrawFormula and DrawFormulaLarge directly on a recording DC and compares what
 * they leave in its log. Each takes x by reference, draws from there and moves it on, so the tests
 * check two things: where the texts stand, and where x ends for whatever is drawn next. Expected
 * positions are sums of Width calls, so they follow the font's measurements instead of fixed
 * pixels. The formula tests first write the window's Formula buffer, which both formula drawers
 * read.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

// Drawn at (10, 100) in a fresh surface's font.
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
  // Nothing is selected into this new DC, so its texts carry the surface's own font height. The
  // last check demands that DrawNumber selects no font itself.
  TRecordingDC dc;
  int x = 10;
  window.DrawNumber(x, 100, GetParam().Value, dc);
  EXPECT_EQ(TextsAt(dc.Log()), GetParam().Texts);
  EXPECT_EQ(x, GetParam().EndX);
  EXPECT_TRUE(OpsOf(dc.Log(), TDrawOp::FontOp).empty());
}

constexpr int H = SurfaceFont;

TNumberDrawing Plain(float value, const std::string& text) {
  return {value, {{text, 10, 100, H}}, 10 + Width(text, H)};
}

// The exponent 7 higher after the mantissa; x ends after the exponent.
TNumberDrawing Split(float value, const std::string& mantissa, const std::string& exponent) {
  const int exponentX = 10 + Width(mantissa, H);
  return {value, {{mantissa, 10, 100, H}, {exponent, exponentX, 93, H}}, exponentX + Width(exponent, H)};
}

// Split range without an exponent: a gap as wide as the undrawn text.
TNumberDrawing Gapped(float value, const std::string& text, const std::string& undrawn) {
  return {value, {{text, 10, 100, H}}, 10 + Width(text, H) + Width(undrawn, H)};
}

// 999 is drawn whole, yet x ends at 10 plus the widths of "999" and "99". 1000 is split into "1 x
// 10" at y 100 and "3" at y 93. Negative numbers are covered too: -5 leaves a gap, -6.02e23 is
// split.
INSTANTIATE_TEST_SUITE_P(Cases, DrawNumberTest,
                         testing::Values(Plain(0.0f, "0"), Plain(18.02f, "18"), Plain(500.0f, "500"),
                                         Split(6.02e23f, "6.02 x 10", "23"), Split(1000.0f, "1 x 10", "3"),
                                         Split(0.0000123f, "1.23 x 10", "-5"), Gapped(999.0f, "999", "99"),
                                         Gapped(0.0005f, "0.0005", "5"),
                                         // The float nearest 0.001 lies above the double 0.001: plain, no gap.
                                         Plain(0.001f, "0.001"), Gapped(-5.0f, "-5", "-5"),
                                         Split(-6.02e23f, "-6.02 x 10", "23")));

class FormulaTest : public testing::Test {
 protected:
  // Cuts a formula that is too long to the size of the buffer and ends it with a NUL.
  void SetFormula(const char* formula) { std::snprintf(window.Formula, sizeof window.Formula, "%s", formula); }

  TDrawWindow window{nullptr};
  TRecordingDC dc;
};

// Each character is measured on its own, so the formula is as wide as its
// characters.
TEST_F(FormulaTest, PlainFormulaLowersDigitsOneToFourByFive) {
  SetFormula("H2SO4");
  int x = 10;
  window.DrawFormula(x, 100, dc);
  // Each x is the one before plus the width of the character drawn there; the digits at y 105
  // advance x just like the letters.
  const int two = 10 + Width("H", H);
  const int s = two + Width("2", H);
  const int o = s + Width("S", H);
  const int four = o + Width("O", H);
  EXPECT_EQ(TextsAt(dc.Log()), (std::vector<TTextAt>{{"H", 10, 100, H},
                                                     {"2", two, 105, H},
                                                     {"S", s, 100, H},
                                                     {"O", o, 100, H},
                                                     {"4", four, 105, H}}));
  EXPECT_EQ(x, four + Width("4", H));
  EXPECT_TRUE(OpsOf(dc.Log(), TDrawOp::FontOp).empty());
}

TEST_F(FormulaTest, PlainFormulaWithoutDigitsStaysOnItsLine) {
  SetFormula("NaCl");
  int x = 0;
  window.DrawFormula(x, 40, dc);
  for (const TTextAt& t : TextsAt(dc.Log())) EXPECT_EQ(t.Y, 40) << t.Text;
  EXPECT_EQ(x, Width("N", H) + Width("a", H) + Width("C", H) + Width("l", H));
}

TEST_F(FormulaTest, LargeFormulaDrawsDigitsSmallTenLowerAndReturnsToLargeFont) {
  SetFormula("CO2");
  // The test selects the large font because DrawFormulaLarge draws its letters in whatever font it
  // finds. This selection is itself a FontOp in the log.
  dc.SelectObject(window.LargeFont);
  int x = 10;
  window.DrawFormulaLarge(x, 100, dc);
  const int o = 10 + Width("C", Large);
  const int two = o + Width("O", Large);
  EXPECT_EQ(TextsAt(dc.Log()),
            (std::vector<TTextAt>{{"C", 10, 100, Large}, {"O", o, 100, Large}, {"2", two, 110, Small}}));
  // The digit moves x by its width in the small font.
  EXPECT_EQ(x, two + Width("2", Small));
  // The last selection must be the large font again, or text drawn after the formula would come
  // out small.
  EXPECT_EQ(OpsOf(dc.Log(), TDrawOp::FontOp).back().FontHeight, Large);
}

TEST_F(FormulaTest, LargeFormulaWithoutDigitsChangesNoFont) {
  SetFormula("He");
  dc.SelectObject(window.LargeFont);
  int x = 10;
  window.DrawFormulaLarge(x, 100, dc);
  // The one FontOp is the test's own selection above.
  EXPECT_EQ(OpsOf(dc.Log(), TDrawOp::FontOp).size(), 1u);
  EXPECT_EQ(x, 10 + Width("H", Large) + Width("e", Large));
}

}  // namespace
}  // namespace calc_test
