#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "platform/qt/QtBitmapVariants.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QtFrameFixture.h"

namespace {

// The picture a button shows, as drawn, at its own size.
QImage IconOf(const QAbstractButton& button) {
  return button.icon().pixmap(button.iconSize(), button.devicePixelRatioF()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Drawn(const char* name, const QWidget& on, bool highContrast) {
  return BitmapVariant(name, on.devicePixelRatioF(), highContrast).convertToFormat(QImage::Format_RGB32);
}

// High Contrast reaches the pictures of the control bar and of the dialogs
// as well as the client's; they go back with it.
class QtGlyphContrastTest : public QtFrameFixture {};

TEST_F(QtGlyphContrastTest, ControlBarButtonsShowTheGlyphsOfThePalette) {
  QAbstractButton* moles = Button(CM_NEWMOLES);  // 804: its paper is lighter in high contrast
  ASSERT_NE(moles, nullptr);
  EXPECT_EQ(IconOf(*moles), Drawn("804", *moles, false));
  Frame->CmHighContrast();
  EXPECT_EQ(IconOf(*moles), Drawn("804", *moles, true));
  EXPECT_NE(Drawn("804", *moles, true), Drawn("804", *moles, false));
  Frame->CmHighContrast();
  EXPECT_EQ(IconOf(*moles), Drawn("804", *moles, false));
}

TEST_F(QtGlyphContrastTest, DialogGlyphsFollowTheOwnersPalette) {
  // The OK button's picture in the substance dialog, which F2 opens.
  auto okPicture = [&] {
    QImage shown;
    TModalScript script;
    script.Then([&](QWidget& modal) {
      for (QPushButton* button : modal.findChildren<QPushButton*>())
        if (button->text().remove('&') == "OK") shown = IconOf(*button);
      TModalScript::PressButton(modal, "Cancel");
    });
    QTest::keyClick(FrameWidget(), Qt::Key_F2);
    EXPECT_TRUE(script.Done());
    Idle();
    return shown;
  };
  const QImage normal = okPicture();
  Frame->CmHighContrast();
  const QImage contrast = okPicture();
  ASSERT_FALSE(normal.isNull());
  EXPECT_EQ(contrast.size(), normal.size());
  EXPECT_NE(contrast, normal);
  Frame->CmHighContrast();
  EXPECT_EQ(okPicture(), normal);
}

}  // namespace
