#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Palette.h"

namespace {

// The hue in degrees, as a colour picker gives it.
double Hue(TColor c) {
  double r = c.Red() / 255.0, g = c.Green() / 255.0, b = c.Blue() / 255.0;
  double max = std::max({r, g, b}), min = std::min({r, g, b});
  if (max == min) return 0;
  double h = max == r ? std::fmod((g - b) / (max - min), 6.0) : max == g ? (b - r) / (max - min) + 2 : (r - g) / (max - min) + 4;
  return std::fmod(h * 60 + 360, 360);
}

bool IsGray(TColor c) { return c.Red() == c.Green() && c.Green() == c.Blue(); }

TEST(PaletteTest, TheDefaultShowsTheSpecifiedColoursExactly) {
  const TPalette& palette = TPalette::Default();
  for (const TColorRole& role : TPalette::Roles()) {
    EXPECT_EQ(palette.Of(role), role.Specified) << role.Name;
    EXPECT_EQ(palette.Map(role.Specified), role.Specified) << role.Name;
  }
  EXPECT_EQ(palette.Background(), TColor::White);
  EXPECT_EQ(palette.Map(TColor(12, 34, 56)), TColor(12, 34, 56));
}

// WCAG 2.1: 7:1 for every text (1.4.6), 3:1 for lines, edges and the focus
// frame (1.4.11), each against the background it is drawn on.
TEST(PaletteTest, HighContrastMeetsTheContrastFiguresAndKeepsEachHue) {
  const TPalette& palette = TPalette::HighContrast();
  const TColor background = palette.Background();
  for (const TColorRole& role : TPalette::Roles()) {
    if (role.Specified == TPalette::Default().Background()) continue;
    const TColor shown = palette.Of(role);
    EXPECT_EQ(palette.Map(role.Specified), shown) << role.Name;
    double ratio = ContrastRatio(shown, background);
    EXPECT_GE(ratio, role.IsText ? 7.0 : 3.0) << role.Name << ": " << ratio;
    EXPECT_EQ(IsGray(shown), IsGray(role.Specified)) << role.Name;
    if (!IsGray(role.Specified)) {
      EXPECT_NEAR(Hue(shown), Hue(role.Specified), 10.0) << role.Name;
    }
  }
  EXPECT_GE(ContrastRatio(palette.FocusFrame(), background), 3.0);
}

// The ratio as WCAG 2.1 defines it, and the specified colours' own figures.
TEST(PaletteTest, ContrastRatioFollowsTheDefinition) {
  EXPECT_DOUBLE_EQ(ContrastRatio(TColor::Black, TColor::White), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(TColor::White, TColor::White), 1.0);
  EXPECT_NEAR(ContrastRatio(TColor(0, 255, 0), TColor::White), 1.37, 0.01);
  EXPECT_NEAR(ContrastRatio(TColor(255, 0, 255), TColor::White), 3.14, 0.01);
  EXPECT_NEAR(ContrastRatio(TColor(255, 0, 0), TColor::White), 4.0, 0.01);
  EXPECT_EQ(ContrastRatio(TColor(255, 0, 0), TColor::White), ContrastRatio(TColor::White, TColor(255, 0, 0)));
}

}  // namespace
