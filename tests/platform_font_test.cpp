/*
 * Checks how the Qt layer turns a TFont into a QFont and what text measures in it. The measuring
 * tests select the font into a TQtDC over a QImage, so they need no window.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

#include "platform/Font.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"

namespace {

struct TCellCase {
  int Height;
};

class FontCellTest : public testing::TestWithParam<TCellCase> {};

// The program's large and small fonts: a positive height is the text cell.
TEST_P(FontCellTest, HelveHeightIsTheCellHeightInLiberationSans) {
  TFont font("HELVE", GetParam().Height, 0, 0, 0, 400, 0, 0, 0, 0, 1, 0, 0, 0);
  TQtFonts fonts;
  QImage image(200, 100, QImage::Format_RGB32);
  TQtDC dc(image, TSize{200, 100}, fonts);
  dc.SelectObject(font);

  // The extent's cy is the whole cell, so it must equal the height asked for, 30 or 20, whatever
  // letters the text has.
  EXPECT_EQ(dc.GetTextExtent("Substance: H2O").cy, GetParam().Height);
  EXPECT_EQ(QFontInfo(fonts.FontFor(font)).family(), "Liberation Sans");
  EXPECT_EQ(fonts.FontFor(font).weight(), QFont::Normal);
}

INSTANTIATE_TEST_SUITE_P(ProgramFonts, FontCellTest, testing::Values(TCellCase{30}, TCellCase{20}));

TEST(FontMatchTest, WiderTextIsWider) {
  TFont font("HELVE", 30);
  TQtFonts fonts;
  QImage image(10, 10, QImage::Format_RGB32);
  TQtDC dc(image, TSize{10, 10}, fonts);
  dc.SelectObject(font);
  TSize one = dc.GetTextExtent("mol");
  TSize two = dc.GetTextExtent("mol mol");
  EXPECT_GT(one.cx, 0);
  // The longer text is "mol" twice plus a space, hence more than double.
  EXPECT_GT(two.cx, 2 * one.cx);
  // A count of 3 measures only the leading "mol".
  EXPECT_EQ(dc.GetTextExtent("mol mol", 3).cx, one.cx);
}

TEST(FontMatchTest, PointSizedFontKeepsItsPoints) {
  TQtFonts fonts;
  EXPECT_EQ(fonts.FontFor(TFont::FromPoints("", 10, false, false)).pointSize(), 10);
  EXPECT_EQ(fonts.FontFor(TFont::FromPoints("", 10, true, false)).weight(), QFont::Bold);
}

}  // namespace
