#include <gtest/gtest.h>

#include <QDialog>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "platform/qt/QtTitleBar.h"

namespace {

// The title bar the program draws for its dialogs on Wayland, in place of
// Qt's, which has maximize and minimize buttons.
class QtOwnTitleBarTest : public testing::Test {
 protected:
  QtOwnTitleBarTest() : Dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint) {
    Dialog.setWindowTitle(QStringLiteral("Select a Substance"));
    Dialog.resize(TitleBarWidth(Dialog.windowTitle(), TTitleBarDrawer::Program), 200);
    GiveOwnTitleBar(Dialog);
    Dialog.show();
  }

  QWidget* Bar() const { return Dialog.findChild<QWidget*>(QStringLiteral("qt_own_title_bar")); }
  QToolButton* Close() const { return Dialog.findChild<QToolButton*>(QStringLiteral("qt_own_title_bar_close")); }

  QDialog Dialog;
};

TEST_F(QtOwnTitleBarTest, TakesTheWindowFrameAndTheTopOfTheWindow) {
  // A title bar hint of the dialog's own does not keep the frame.
  EXPECT_TRUE(Dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(Dialog.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->geometry(), QRect(0, 0, Dialog.width(), OwnTitleBarHeight()));
  // Its one button, at the right.
  ASSERT_NE(Close(), nullptr);
  EXPECT_EQ(Dialog.findChildren<QToolButton*>().size(), 1);
  EXPECT_TRUE(Bar()->rect().contains(Close()->geometry()));
  EXPECT_GT(Close()->geometry().left(), Dialog.width() / 2);
  Dialog.resize(Dialog.width() + 40, Dialog.height());
  EXPECT_EQ(Bar()->width(), Dialog.width());
  EXPECT_GT(Close()->geometry().left(), Dialog.width() / 2);
}

// At the width it asks for, the title's ink stays clear of the button.
TEST_F(QtOwnTitleBarTest, ShowsTheWholeTitleClearOfTheButton) {
  QImage bar = Bar()->grab().toImage();
  QColor background = bar.pixelColor(1, 1);
  int inkLeft = bar.width();
  int inkRight = -1;
  for (int y = 0; y < bar.height() - 1; ++y) {
    for (int x = 0; x < Close()->geometry().left(); ++x) {
      if (bar.pixelColor(x, y) != background) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
  }
  ASSERT_GE(inkRight, 0) << "no title drawn";
  // Centred: as far from the left edge as from the button's room at the right.
  EXPECT_NEAR(inkLeft, bar.width() - 1 - inkRight, 4);
  EXPECT_LT(inkRight, Close()->geometry().left());
}

TEST_F(QtOwnTitleBarTest, ButtonClosesTheWindow) {
  QTest::mouseClick(Close(), Qt::LeftButton);
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Dialog.result(), QDialog::Rejected);
}

}  // namespace
