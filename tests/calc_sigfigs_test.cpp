/*
 * Checks the steps that turn a float into text for drawing, without drawing anything.
 * RoundToSigFigs rounds to a number of figures, FormatNumberText writes three figures, and
 * SplitMantissa and BuildExponentText take that text apart for numbers shown as a power of ten.
 * The last two read the window's NumberText and both write MantissaText, so the mantissa has to be
 * used before the exponent is built. AppendChar is checked at the limit of its length.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "calc/DrawWindow.h"
#include "calc/SigFigs.h"

namespace {

struct TRounding {
  float Value;
  float Expected;  // the float nearest the rounded decimal
};

class RoundToSigFigsTest : public testing::TestWithParam<TRounding> {};

TEST_P(RoundToSigFigsTest, RoundsToThreeFigures) {
  // Compares exactly, without a tolerance: the result has to be the very float that the rounded
  // decimal literal gives.
  EXPECT_EQ(RoundToSigFigs(GetParam().Value, 3), GetParam().Expected) << GetParam().Value;
}

// Halves go up: 10.25 is exact in binary and becomes 10.3. 999.7 carries into a fourth digit and
// becomes 1000, and figures past the third become zeros, as in 12345 to 12300.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToSigFigsTest,
                         testing::Values(TRounding{2.016f, 2.02f}, TRounding{2.015f, 2.02f}, TRounding{1.005f, 1.01f},
                                         TRounding{12345.0f, 12300.0f}, TRounding{1234.5f, 1230.0f},
                                         TRounding{999.7f, 1000.0f}, TRounding{1000.0f, 1000.0f},
                                         TRounding{0.012345f, 0.0123f}, TRounding{5.555f, 5.56f},
                                         TRounding{10.25f, 10.3f}, TRounding{123456789.0f, 123000000.0f},
                                         TRounding{12.345f, 12.3f}, TRounding{0.001f, 0.001f},
                                         TRounding{0.0004f, 0.0004f}, TRounding{100.0f, 100.0f},
                                         TRounding{6.022e23f, 6.02e23f}, TRounding{1e-24f, 1e-24f},
                                         TRounding{1e36f, 1e36f}));

// The scaling loops would never end for these; they come back unchanged.
TEST(RoundToSigFigs, LeavesNonPositiveAndNonFiniteValuesAlone) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  for (float x : {0.0f, -0.0f, -5.0f, -1e-3f, -FLT_MAX, inf, -inf}) EXPECT_EQ(RoundToSigFigs(x, 3), x) << x;
  // NaN is not equal to itself, so it needs isnan.
  EXPECT_TRUE(std::isnan(RoundToSigFigs(std::numeric_limits<float>::quiet_NaN(), 3)));
}

TEST(RoundToSigFigs, EndsAtTheEdgesOfTheFloatRange) {
  // FLT_MAX is about 3.403e38 and rounds down, so the result still fits in a float. FLT_MIN, about
  // 1.175e-38, rounds up to 1.18e-38.
  EXPECT_EQ(RoundToSigFigs(FLT_MAX, 3), 3.40e38f);
  EXPECT_EQ(RoundToSigFigs(FLT_MIN, 3), 1.18e-38f);
  const float tiny = std::numeric_limits<float>::denorm_min();
  EXPECT_EQ(RoundToSigFigs(tiny, 3), tiny);
}

TEST(RoundToSigFigs, EndsForAnyNumberOfFigures) {
  // For counts that make no sense, such as -1000 or 0, the test asks just that the call returns
  // and gives no NaN.
  for (int n : {-1000, -40, -1, 0, 1, 2, 6, 40, 1000}) {
    for (float x : {1e-40f, 0.5f, 7.0f, 123456.0f, FLT_MAX}) {
      EXPECT_FALSE(std::isnan(RoundToSigFigs(x, n))) << x << " to " << n;
    }
  }
  // One figure keeps the leading 1 of 123456; five figures round the final 56 up to 60.
  EXPECT_EQ(RoundToSigFigs(123456.0f, 1), 100000.0f);
  EXPECT_EQ(RoundToSigFigs(123456.0f, 5), 123460.0f);
}

struct TNumberCase {
  float Value;
  const char* Expected;
};

class NumberTextTest : public testing::TestWithParam<TNumberCase> {};

TEST_P(NumberTextTest, HasThreeSignificantDigitsAsPrintfGives) {
  char text[30];
  FormatNumberText(text, GetParam().Value);
  EXPECT_STREQ(text, GetParam().Expected);
  char printed[30];
  // printf gives the reference text, so the expected strings in the table are held to "%.3g" as
  // well.
  std::snprintf(printed, sizeof printed, "%.3g", static_cast<double>(GetParam().Value));
  EXPECT_STREQ(text, printed);
}

// "%.3g" drops trailing zeros, so 18.02 gives "18". It switches to an exponent when the rounded
// value reaches 1000, as 999.7 does, or falls below 0.0001, so 0.0005 stays plain.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    testing::Values(TNumberCase{2.016f, "2.02"}, TNumberCase{18.02f, "18"}, TNumberCase{44.01f, "44"},
                    TNumberCase{58.44f, "58.4"}, TNumberCase{98.08f, "98.1"}, TNumberCase{105.99f, "106"},
                    TNumberCase{1e21f, "1e+21"}, TNumberCase{6.02e23f, "6.02e+23"}, TNumberCase{0.3f, "0.3"},
                    TNumberCase{0.0005f, "0.0005"}, TNumberCase{0.0000123f, "1.23e-05"},
                    TNumberCase{1000.0f, "1e+03"}, TNumberCase{999.0f, "999"}, TNumberCase{999.7f, "1e+03"},
                    TNumberCase{0.001f, "0.001"}, TNumberCase{0.0f, "0"}, TNumberCase{-5.0f, "-5"},
                    TNumberCase{FLT_MAX, "3.4e+38"}, TNumberCase{1e-45f, "1.4e-45"}));

struct TSplitCase {
  const char* NumberText;
  const char* Mantissa;
  bool HasExponent;
  const char* Exponent;
};

class SplitTest : public testing::TestWithParam<TSplitCase> {
 protected:
  TDrawWindow window{nullptr};
};

TEST_P(SplitTest, SplitsMantissaAndExponent) {
  const TSplitCase& c = GetParam();
  std::snprintf(window.NumberText, sizeof window.NumberText, "%s", c.NumberText);
  // Filled with z up to the last byte, so the comparison fails if SplitMantissa does not end its
  // text with a NUL.
  std::memset(window.MantissaText, 'z', sizeof window.MantissaText - 1);
  EXPECT_EQ(window.SplitMantissa(), c.HasExponent);
  EXPECT_STREQ(window.MantissaText, c.Mantissa);
  // Overwrites the mantissa in the same buffer, which is why the mantissa is compared first.
  // NumberText has to survive both calls.
  window.BuildExponentText();
  EXPECT_STREQ(window.MantissaText, c.Exponent);
  EXPECT_STREQ(window.NumberText, c.NumberText);
}

// The exponent loses its plus sign and leading zeros: "1e+03" gives "3" and "1.23e-05" gives "-5".
// Without an exponent the mantissa is the whole text, and the exponent text comes from its end:
// "999" gives "99". That is the undrawn text whose width DrawNumber leaves as a gap.
INSTANTIATE_TEST_SUITE_P(Cases, SplitTest,
                         testing::Values(TSplitCase{"6.02e+23", "6.02 x 10", true, "23"},
                                         TSplitCase{"1e+03", "1 x 10", true, "3"},
                                         TSplitCase{"1.23e-05", "1.23 x 10", true, "-5"},
                                         TSplitCase{"1e-22", "1 x 10", true, "-22"},
                                         TSplitCase{" 6.020E+23", " 6.020 x 10", true, "23"},
                                         TSplitCase{"999", "999", false, "99"},
                                         TSplitCase{"0.0005", "0.0005", false, "5"},
                                         TSplitCase{"-5", "-5", false, "-5"}, TSplitCase{"5", "5", false, "5"}));

TEST(AppendChar, AddsOneCharacterWhileTheScratchCopyHoldsIt) {
  char text[120] = "ab";
  AppendChar(text, 'c');
  EXPECT_STREQ(text, "abc");

  // The array has 120 bytes, so the limit met here is AppendChar's own and not the end of the
  // array: 98 characters take one more, 99 take none.
  std::string full(98, 'x');
  std::snprintf(text, sizeof text, "%s", full.c_str());
  AppendChar(text, 'y');
  EXPECT_EQ(std::string(text), full + "y");  // 99 characters and the NUL fill it
  AppendChar(text, 'z');
  EXPECT_EQ(std::string(text), full + "y");  // no room left: unchanged
}

}  // namespace
