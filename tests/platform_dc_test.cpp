#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include "platform/Bitmap.h"
#include "platform/qt/QtBitmapImage.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"

namespace {

const QRgb Paper = qRgb(250, 200, 120);  // light: no ink
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

class QtDCTest : public testing::Test {
 protected:
  QtDCTest() : Image(300, 200, QImage::Format_RGB32), Dc(Image, TSize{300, 200}, Fonts) { Image.fill(Paper); }

  QRgb At(int x, int y) const { return Image.pixel(x, y); }

  // Whether any pixel in the rows [top, bottom) of the columns [left, right) is dark.
  bool InkIn(int left, int top, int right, int bottom) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (qGray(At(x, y)) < 100) return true;
      }
    }
    return false;
  }

  TQtFonts Fonts;
  QImage Image;
  TQtDC Dc;
};

TEST_F(QtDCTest, TextIsPlacedByTheTopLeftOfItsCell) {
  Dc.SelectObject(TFont("HELVE", 30));
  TSize cell = Dc.GetTextExtent("H");
  Dc.TextOut(20, 40, "H");

  EXPECT_EQ(At(25, 39), Paper);  // the row above the cell is untouched
  EXPECT_TRUE(InkIn(20, 40, 20 + cell.cx, 40 + cell.cy / 2));  // capitals reach the upper half
  EXPECT_FALSE(InkIn(0, 0, 300, 40));
  EXPECT_FALSE(InkIn(0, 40 + cell.cy, 300, 200));
}

TEST_F(QtDCTest, OpaqueBackgroundFillsTheCellWhiteByDefault) {
  Dc.SelectObject(TFont("HELVE", 20));
  TSize cell = Dc.GetTextExtent("mol");
  Dc.TextOut(10, 10, "mol");

  EXPECT_EQ(At(10, 10), White);
  EXPECT_EQ(At(10 + cell.cx - 1, 10 + cell.cy - 1), White);
  EXPECT_EQ(At(10 + cell.cx, 10), Paper);
  EXPECT_EQ(At(10, 10 + cell.cy), Paper);
}

TEST_F(QtDCTest, TransparentBackgroundLeavesTheCellAsItWas) {
  Dc.SelectObject(TFont("HELVE", 20));
  EXPECT_EQ(Dc.SetBkMode(TRANSPARENT), OPAQUE);
  TSize cell = Dc.GetTextExtent("mol");
  Dc.TextOut(10, 10, "mol");

  EXPECT_EQ(At(10, 10), Paper);
  EXPECT_EQ(At(10 + cell.cx - 1, 10 + cell.cy - 1), Paper);
  EXPECT_TRUE(InkIn(10, 10, 10 + cell.cx, 10 + cell.cy));
}

TEST_F(QtDCTest, ColoursAreGivenAsBlueGreenRed) {
  Dc.SelectObject(TFont("HELVE", 30));
  Dc.SetTextColor(TColor(0x00FF0000u));  // blue
  Dc.SetBkColor(TColor(0x0000FF00u));    // green
  TSize cell = Dc.GetTextExtent("I");
  Dc.TextOut(50, 50, "I");

  EXPECT_EQ(At(50, 50), qRgb(0, 255, 0));
  bool solidBlue = false;
  for (int x = 50; x < 50 + cell.cx; ++x) solidBlue = solidBlue || At(x, 50 + cell.cy / 2) == qRgb(0, 0, 255);
  EXPECT_TRUE(solidBlue);
}

struct TLineCase {
  const char* Name;
  TPoint From;
  TPoint To;
  TPoint LastDrawn;
};

class QtDCLineTest : public QtDCTest, public testing::WithParamInterface<TLineCase> {};

TEST_P(QtDCLineTest, LineLeavesOutItsLastPixel) {
  const TLineCase& line = GetParam();
  Dc.MoveTo(line.From.x, line.From.y);
  Dc.LineTo(line.To.x, line.To.y);

  EXPECT_EQ(At(line.From.x, line.From.y), Black);
  EXPECT_EQ(At(line.LastDrawn.x, line.LastDrawn.y), Black);
  EXPECT_EQ(At(line.To.x, line.To.y), Paper);
}

INSTANTIATE_TEST_SUITE_P(Directions, QtDCLineTest,
                         testing::Values(TLineCase{"Right", {10, 10}, {40, 10}, {39, 10}},
                                         TLineCase{"Left", {40, 20}, {10, 20}, {11, 20}},
                                         TLineCase{"Down", {50, 10}, {50, 40}, {50, 39}},
                                         TLineCase{"Diagonal", {60, 10}, {90, 40}, {89, 39}}),
                         [](const testing::TestParamInfo<TLineCase>& info) { return info.param.Name; });

TEST_F(QtDCTest, LinesGoOnFromTheCurrentPosition) {
  Dc.MoveTo(10, 50);
  Dc.LineTo(30, 50);
  Dc.LineTo(30, 70);

  EXPECT_EQ(At(30, 50), Black);  // the second line starts where the first ended
  EXPECT_EQ(At(30, 69), Black);
  EXPECT_EQ(At(30, 70), Paper);
}

TEST_F(QtDCTest, WidePenLineIsCentredOnItsPath) {
  Dc.SelectObject(TPen(TColor::Black, 3));
  Dc.MoveTo(20, 100);
  Dc.LineTo(80, 100);

  for (int y : {99, 100, 101}) EXPECT_EQ(At(50, y), Black) << y;
  EXPECT_EQ(At(50, 98), Paper);
  EXPECT_EQ(At(50, 102), Paper);
}

struct TRectangleCase {
  const char* Name;
  int PenWidth;
};

class QtDCRectangleTest : public QtDCTest, public testing::WithParamInterface<TRectangleCase> {};

TEST_P(QtDCRectangleTest, RectangleIsOutlinedAndFilledWhiteWithinRightAndBottom) {
  int pen = GetParam().PenWidth;
  Dc.SelectObject(TPen(TColor::Black, pen));
  Dc.Rectangle(100, 50, 160, 90);

  for (int i = 0; i < pen; ++i) {
    EXPECT_EQ(At(100 + i, 70), Black) << "left " << i;
    EXPECT_EQ(At(159 - i, 70), Black) << "right " << i;
    EXPECT_EQ(At(130, 50 + i), Black) << "top " << i;
    EXPECT_EQ(At(130, 89 - i), Black) << "bottom " << i;
  }
  EXPECT_EQ(At(100 + pen, 70), White);
  EXPECT_EQ(At(130, 70), White);
  EXPECT_EQ(At(159 - pen, 89 - pen), White);
  EXPECT_EQ(At(99, 70), Paper);
  EXPECT_EQ(At(160, 70), Paper);
  EXPECT_EQ(At(130, 49), Paper);
  EXPECT_EQ(At(130, 90), Paper);
  EXPECT_EQ(At(159, 89), Black);  // corners are square
}

INSTANTIATE_TEST_SUITE_P(Pens, QtDCRectangleTest,
                         testing::Values(TRectangleCase{"Thin", 1}, TRectangleCase{"Thick", 3}),
                         [](const testing::TestParamInfo<TRectangleCase>& info) { return info.param.Name; });

TEST_F(QtDCTest, BitBltCopiesTheBitmapWholeAndUnchanged) {
  TBitmap tile("HBIT");
  TMemoryDC memory(Dc);
  memory.SelectObject(tile);
  Dc.BitBlt(7, 9, tile.Width(), tile.Height(), memory, 0, 0, SRCCOPY);

  QImage source = ToQImage(tile.Image());
  int differing = 0;
  for (int y = 0; y < tile.Height(); ++y) {
    for (int x = 0; x < tile.Width(); ++x) differing += At(7 + x, 9 + y) != source.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(At(6, 9), Paper);
  EXPECT_EQ(At(7 + tile.Width(), 9 + tile.Height() - 1), Paper);
}

// Whether (x, y) is on the one-pixel frame along the inside of the rectangle.
bool OnFrame(int x, int y, int left, int top, int right, int bottom) {
  bool inside = x >= left && x < right && y >= top && y < bottom;
  return inside && (x == left || x == right - 1 || y == top || y == bottom - 1);
}

TEST_F(QtDCTest, FocusRectInvertsEveryOtherPixelOfItsFrame) {
  Dc.DrawFocusRect(TRect{20, 30, 60, 50});
  const QRgb inverted = Paper ^ 0x00FFFFFF;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) {
      bool dot = OnFrame(x, y, 20, 30, 60, 50) && (x - 20 + y - 30) % 2 == 0;
      ASSERT_EQ(At(x, y), dot ? inverted : Paper) << x << ", " << y;
    }
  }
}

// Drawn twice on the same place it is gone, whatever was below, ink and all.
TEST_F(QtDCTest, FocusRectDrawnTwiceLeavesWhatWasBelow) {
  Dc.SelectObject(TFont("HELVE", 30));
  Dc.TextOut(25, 25, "mol");
  Dc.SelectObject(TPen(TColor::Black, 3));
  Dc.Rectangle(40, 40, 120, 90);
  const QImage before = Image.copy();
  Dc.DrawFocusRect(TRect{30, 20, 110, 70});
  EXPECT_NE(Image, before);
  Dc.DrawFocusRect(TRect{30, 20, 110, 70});
  EXPECT_EQ(Image, before);
}

TEST_F(QtDCTest, EmptyFocusRectDrawsNothing) {
  Dc.DrawFocusRect(TRect{50, 50, 50, 80});
  Dc.DrawFocusRect(TRect{50, 50, 40, 80});
  QImage paper(Image.size(), Image.format());
  paper.fill(Paper);
  EXPECT_EQ(Image, paper);
}

TEST_F(QtDCTest, DeviceCapsGiveTheDeviceSize) {
  EXPECT_EQ(Dc.GetDeviceCaps(HORZRES), 300);
  EXPECT_EQ(Dc.GetDeviceCaps(VERTRES), 200);
}

}  // namespace
