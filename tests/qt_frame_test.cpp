#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QEventLoop>
#include <QTimer>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <iterator>
#include <QAbstractButton>
#include <memory>

#include "app/BlankWindow.h"
#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "tests/support/PeerWidgets.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "practice/PracticeWindow.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QtFrameFixture.h"

namespace {

// The real frame driven by keys and the mouse as a student drives it.
class QtFrameTest : public QtFrameFixture {
 protected:
  void PressF2(TModalScript::TAnswer answer) {
    TModalScript script;
    script.Then(std::move(answer));
    QTest::keyClick(FrameWidget(), Qt::Key_F2);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unexpected, 0);
    Idle();
  }
};

// Brightness of a pixel of what a widget shows.
int GrayAt(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

TEST_F(QtFrameTest, ControlBarButtonsAreRaisedPressedOrGrayedAndSixPixelsApart) {
  const unsigned order[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE};
  for (size_t i = 1; i < std::size(order); ++i) {
    QRect before = Button(order[i - 1])->geometry();
    QRect after = Button(order[i])->geometry();
    EXPECT_EQ(after.left() - before.right() - 1, 6) << i;
    EXPECT_EQ(after.top(), before.top());
  }

  // In the program's own look.
  QString style = QApplication::style()->name();
  QtServices->UseThreeDLook();
  QAbstractButton* button = Button(CM_NEWMASS);
  ASSERT_FALSE(button->isEnabled());  // no substance yet
  QImage grayed = button->grab().toImage();
  button->setEnabled(true);
  QImage up = button->grab().toImage();
  button->setDown(true);
  QImage pressed = button->grab().toImage();
  button->setDown(false);
  button->setEnabled(false);
  QApplication::setStyle(style);

  // Raised: lit from the top left; pressed: the other way round.
  int right = up.width() - 2;
  int bottom = up.height() - 2;
  EXPECT_GT(GrayAt(up, 1, 1), GrayAt(up, right, bottom));
  EXPECT_LT(GrayAt(pressed, 1, 1), GrayAt(pressed, right, bottom));
  // Grayed: the glyph's coloured words lose their colour.
  auto colouredPixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)).hsvSaturation() > 128;
    }
    return count;
  };
  EXPECT_GT(colouredPixels(up), 20);
  EXPECT_EQ(colouredPixels(grayed), 0);
}

TEST_F(QtFrameTest, KeysAndMenusDriveTheShell) {
  ASSERT_NE(MenuAction("Ma&nual"), nullptr);
  EXPECT_TRUE(MenuAction("Ma&nual")->isChecked());
  EXPECT_FALSE(MenuAction("&Auto")->isChecked());
  ASSERT_NE(MenuAction("&Random Value"), nullptr);
  EXPECT_FALSE(MenuAction("&Random Value")->isEnabled());
  for (unsigned command : {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE}) {
    ASSERT_NE(Button(command), nullptr);
    EXPECT_FALSE(Button(command)->isEnabled());
  }

  // F2 in Manual mode: Cancel changes nothing, OK shows the practice window.
  PressF2([](QWidget& modal) { TModalScript::PressKey(modal, Qt::Key_Escape); });
  EXPECT_EQ(Frame->GetClientWindow(), Frame->BlankWindow);
  PressF2([](QWidget& modal) {
    EXPECT_EQ(modal.windowTitle().toStdString(), "Select a Substance");
    TModalScript::CheckRadio(modal, 503);
    TModalScript::PressButton(modal, "OK");
  });
  EXPECT_EQ(Frame->GetClientWindow(), Frame->PracticeWindow);
  EXPECT_TRUE(PeerWidget(Frame->PracticeWindow)->isVisible());
  EXPECT_FALSE(PeerWidget(Frame->BlankWindow)->isVisible());
  EXPECT_STREQ(Frame->PracticeWindow->Formula, "NaClO3");

  // Auto from the menu, then F2 with Enter taking the preselected substance.
  MenuAction("&Auto")->trigger();
  Idle();
  EXPECT_TRUE(MenuAction("&Auto")->isChecked());
  EXPECT_FALSE(MenuAction("Ma&nual")->isChecked());
  EXPECT_EQ(Frame->GetClientWindow(), Frame->PracticeWindow);
  PressF2([](QWidget& modal) {
    EXPECT_EQ(modal.windowTitle().toStdString(), "Substance Choice");
    TModalScript::PressKey(modal, Qt::Key_Return);
  });
  EXPECT_EQ(Frame->GetClientWindow(), Frame->DrawWindow);
  EXPECT_TRUE(PeerWidget(Frame->DrawWindow)->isVisible());
  EXPECT_FALSE(PeerWidget(Frame->PracticeWindow)->isVisible());
  EXPECT_STREQ(Frame->DrawWindow->Formula, "H2");

  // The enablers have run on idle: H2 is a gas, nothing is pending yet.
  for (unsigned command : {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME})
    EXPECT_TRUE(Button(command)->isEnabled()) << command;
  EXPECT_FALSE(Button(CM_CALCULATE)->isEnabled());
  EXPECT_TRUE(MenuAction("&Random Value")->isEnabled());

  // Alt+x closes the frame.
  QTest::keyClick(FrameWidget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(Frame->IsClosed());
}

// Non-white pixels of a window's picture inside a band of rows.
int InkInRows(TWindow* window, int top, int bottom) {
  QImage image = PeerWidget(window)->grab().toImage();
  int ink = 0;
  for (int y = top; y < bottom && y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++ink;
    }
  }
  return ink;
}

TEST_F(QtFrameTest, AutoModeDrawsTheSetupUntilTheNextRepaint) {
  MenuAction("&Auto")->trigger();
  PressF2([](QWidget& modal) {
    TModalScript::CheckRadio(modal, 503);  // water
    TModalScript::PressButton(modal, "OK");
  });
  TDrawWindow* window = Frame->DrawWindow;
  {
    TModalScript script;
    script.Then([](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle().toStdString(), "Enter Value");
      TModalScript::Type(modal, "5");
      TModalScript::PressButton(modal, "OK");
    });
    QTest::mouseClick(Button(CM_NEWMASS), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(window->Mass, 5.0f);
  EXPECT_TRUE(window->CalcPending);
  Idle();
  EXPECT_TRUE(Button(CM_CALCULATE)->isEnabled());
  EXPECT_FALSE(Button(CM_NEWMASS)->isEnabled());
  {
    TModalScript script;
    script.Then([](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle().toStdString(), "What units do you want to convert to?");
      TModalScript::CheckRadio(modal, 512);  // moles
      TModalScript::PressButton(modal, "OK");
    });
    QTest::mouseClick(Button(CM_CALCULATE), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_FLOAT_EQ(window->Moles, static_cast<float>(5.0 / static_cast<double>(18.02f)));

  // The setup lies between the value row and the instruction line; a mere
  // expose keeps it, a repaint removes it.
  int setupInk = InkInRows(window, 240, 320);
  EXPECT_GT(setupInk, 500);
  EXPECT_EQ(InkInRows(window, 240, 320), setupInk);
  window->Invalidate(true);
  Idle();
  EXPECT_EQ(InkInRows(window, 240, 320), 0);
  EXPECT_GT(InkInRows(window, 100, 140), 0);  // the chart's values stay
}

TEST_F(QtFrameTest, ManualModeIsWorkedWithTheMouse) {
  PressF2([](QWidget& modal) {
    TModalScript::CheckRadio(modal, 507);  // sulfur
    TModalScript::PressButton(modal, "OK");
  });
  TPracticeWindow* window = Frame->PracticeWindow;
  QWidget* widget = PeerWidget(window);
  {
    TModalScript script;
    script.Then([](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle().toStdString(), "Goody for you!!");
      TModalScript::PressButton(modal, "OK");
    });
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(212, 72));  // the S tile
    EXPECT_TRUE(script.Done());
  }
  ASSERT_TRUE(window->CalcPending);
  ASSERT_TRUE(window->QuestionActive);
  Idle();

  // The centres of the six factor boxes, by factor code.
  const QPoint boxes[] = {{60, 200}, {60, 255}, {247, 200}, {247, 255}, {435, 200}, {435, 255}};
  int expected = window->Route[window->Step];
  int wrong = expected == GramsToMoles ? MolesToGrams : GramsToMoles;
  {
    TModalScript script;
    script.Then([](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle().toStdString(), "Warning!!!");
      TModalScript::PressButton(modal, "OK");
    });
    QTest::mouseClick(widget, Qt::LeftButton, {}, boxes[wrong]);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(window->Step, 0);
  {
    bool last = window->Route[1] == RouteEnd;
    TModalScript script;
    if (last) {
      script.Then([](QWidget& modal) {
        EXPECT_EQ(modal.windowTitle().toStdString(), "Hooray!!!");
        TModalScript::PressButton(modal, "OK");
      });
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, boxes[expected]);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unexpected, 0);
    if (!last) {
      EXPECT_EQ(window->Step, 1);
    }
  }
}

}  // namespace
