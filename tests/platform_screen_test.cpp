#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Bitmap.h"
#include "platform/qt/QtBitmapImage.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtScreenOverlay.h"

namespace {

TEST(ScreenSurfaceTest, BlitShowsAtItsScreenPlaceUntilCleared) {
  QRect screen = QGuiApplication::primaryScreen()->geometry();
  TQtFonts fonts;
  TQtScreenOverlay overlay(fonts);
  {
    std::unique_ptr<TDC> dc = overlay.OpenSurface();
    EXPECT_EQ(dc->GetDeviceCaps(HORZRES), screen.width());
    EXPECT_EQ(dc->GetDeviceCaps(VERTRES), screen.height());
    TBitmap picture("Bitmap_1");
    TMemoryDC memory(*dc);
    memory.SelectObject(picture);
    dc->BitBlt(30, 40, picture.Width(), picture.Height(), memory, 0, 0);

    QWidget* shown = overlay.Window();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Only the blitted area is covered, nothing of the rest of the screen.
    EXPECT_EQ(shown->geometry(), QRect(screen.topLeft() + QPoint(30, 40), QSize(picture.Width(), picture.Height())));
    QImage onScreen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected = ToQImage(picture.Image()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, expected);
  }
  overlay.Clear();
  EXPECT_EQ(overlay.Window(), nullptr);
}

}  // namespace
