#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/qt/QtBitmapImage.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtScreenOverlay.h"

namespace {

// Where a Wayland compositor cannot be asked for a place: the overlay asks
// to cover the desktop and shows the drawing where it lies from the
// screen's centre, from the centre of whatever the compositor gave it.
struct TDesktopCase {
  const char* Name;
  QPoint FromScreenCentre;  // of the drawing's centre
  QSize Given;              // the window's size as the compositor gives it; empty: as maximized
};

class QtOverlayInDesktopTest : public testing::TestWithParam<TDesktopCase> {};

TEST_P(QtOverlayInDesktopTest, DrawingKeepsItsPlaceFromTheCentre) {
  const TDesktopCase& desktop = GetParam();
  QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  TQtFonts fonts;
  TQtScreenOverlay overlay(fonts, TOverlayPlacement::CentredInDesktop);
  std::unique_ptr<TDC> dc = overlay.OpenSurface();
  TBitmap picture("Bitmap_1");
  TMemoryDC memory(*dc);
  memory.SelectObject(picture);
  QRect drawn(QPoint(0, 0), QSize(picture.Width(), picture.Height()));
  drawn.moveTopLeft(QPoint(screen.width() / 2, screen.height() / 2) + desktop.FromScreenCentre -
                    QPoint(picture.Width() / 2, picture.Height() / 2));
  dc->BitBlt(drawn.x(), drawn.y(), drawn.width(), drawn.height(), memory, 0, 0);

  QWidget* shown = overlay.Window();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isMaximized());
  EXPECT_TRUE(shown->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(shown->windowType(), Qt::SplashScreen);
  if (desktop.Given.isValid()) shown->resize(desktop.Given);

  QSize offset = (shown->size() - screen) / 2;
  QRect expected = drawn.translated(offset.width(), offset.height());
  // Input only over the drawing.
  EXPECT_EQ(shown->mask(), QRegion(expected));
  QImage onScreen = shown->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(onScreen.copy(expected).convertToFormat(QImage::Format_RGB32),
            ToQImage(picture.Image()).convertToFormat(QImage::Format_RGB32));
  // Clear around it.
  QPoint outside = expected.topLeft() - QPoint(1, 1);
  ASSERT_TRUE(onScreen.rect().contains(outside));
  EXPECT_EQ(qAlpha(onScreen.pixel(outside)), 0);
  overlay.Clear();
  EXPECT_EQ(overlay.Window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, QtOverlayInDesktopTest,
    testing::Values(TDesktopCase{"CentredOnTheWholeScreen", QPoint(0, 0), QSize()},
                    TDesktopCase{"CentredInASmallerDesktop", QPoint(0, 0), QSize(600, 500)},
                    TDesktopCase{"OffCentreInASmallerDesktop", QPoint(-150, 100), QSize(600, 500)}),
    [](const testing::TestParamInfo<TDesktopCase>& info) { return info.param.Name; });

}  // namespace
