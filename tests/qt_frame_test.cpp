#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <iterator>
#include <QAbstractButton>
#include <memory>
#include <string>
#include <vector>

#include "app/BlankWindow.h"
#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "tests/support/PeerWidgets.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "practice/FactorExercise.h"
#include "practice/PracticeLayout.h"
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

// The glyphs' words and grounds are strong colours; bevels and faces are gray.
bool IsColoured(QRgb pixel) { return QColor(pixel).hsvSaturation() > 128; }

// The program's own look while it lives, the style before it afterwards.
class TThreeDLook {
 public:
  explicit TThreeDLook(TQtServices& services) : Previous(QApplication::style()->name()) { services.UseThreeDLook(); }
  ~TThreeDLook() { QApplication::setStyle(Previous); }
  TThreeDLook(const TThreeDLook&) = delete;
  TThreeDLook& operator=(const TThreeDLook&) = delete;

 private:
  QString Previous;
};

TEST_F(QtFrameTest, ControlBarButtonsAreRaisedPressedOrGrayedAndSixPixelsApart) {
  const unsigned order[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE};
  for (size_t i = 1; i < std::size(order); ++i) {
    QRect before = Button(order[i - 1])->geometry();
    QRect after = Button(order[i])->geometry();
    EXPECT_EQ(after.left() - before.right() - 1, 6) << i;
    EXPECT_EQ(after.top(), before.top());
  }

  // In the program's own look.
  TThreeDLook look(*QtServices);
  QAbstractButton* button = Button(CM_NEWMASS);
  ASSERT_FALSE(button->isEnabled());  // no substance yet
  QImage grayed = button->grab().toImage();
  button->setEnabled(true);
  QImage up = button->grab().toImage();
  button->setDown(true);
  QImage pressed = button->grab().toImage();
  button->setDown(false);
  button->setEnabled(false);

  // Raised: lit from the top left; pressed: the other way round.
  int right = up.width() - 2;
  int bottom = up.height() - 2;
  EXPECT_GT(GrayAt(up, 1, 1), GrayAt(up, right, bottom));
  EXPECT_LT(GrayAt(pressed, 1, 1), GrayAt(pressed, right, bottom));
  // Grayed: the glyph's coloured words lose their colour.
  auto colouredPixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += IsColoured(image.pixel(x, y));
    }
    return count;
  };
  EXPECT_GT(colouredPixels(up), 20);
  EXPECT_EQ(colouredPixels(grayed), 0);
}

// Where a button's picture shows its glyph: around the glyph's coloured pixels.
QRect GlyphBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsColoured(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A box as a failure shows it.
std::string Text(const QRect& box) {
  return std::to_string(box.width()) + "x" + std::to_string(box.height()) + " at (" + std::to_string(box.x()) + ", " +
         std::to_string(box.y()) + ")";
}

TEST_F(QtFrameTest, APressedButtonsGlyphSitsOnePixelRightAndDown) {
  TThreeDLook look(*QtServices);
  MenuAction("&Auto")->trigger();
  PressF2([](QWidget& modal) { TModalScript::PressKey(modal, Qt::Key_Return); });  // H2
  QAbstractButton* button = Button(CM_NEWMASS);
  ASSERT_TRUE(button->isEnabled());

  const QImage up = button->grab().toImage();
  QTest::mousePress(button, Qt::LeftButton);
  const QImage pressed = button->grab().toImage();
  {
    TModalScript script;
    script.Then([](QWidget& modal) { TModalScript::PressButton(modal, "Cancel"); });  // "Enter Value"
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(script.Titles, std::vector<std::string>{"Enter Value"});
  }
  const QImage released = button->grab().toImage();

  const QRect glyph = GlyphBox(up);
  ASSERT_GE(glyph.width(), 20);
  ASSERT_GE(glyph.height(), 20);
  EXPECT_EQ(Text(GlyphBox(pressed)), Text(glyph.translated(1, 1)));
  EXPECT_TRUE(pressed.copy(glyph.translated(1, 1)) == up.copy(glyph)) << "the glyph changed, not only its place";
  EXPECT_TRUE(released == up) << "the button did not come back up";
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

// The setup row: numerators, signs and answers, bars and denominators.
QImage SetupRow(const TWindow* window) {
  QImage image = PeerWidget(window)->grab().toImage();
  return image.copy(0, 315, image.width(), 50);
}

// Pixels where two pictures of one size differ.
int Differing(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

QPoint CentreOfFactor(int factor) {
  for (const TFactorBox& box : FactorBoxes) {
    if (box.Factor == factor) return {(box.Box.left + box.Box.right) / 2, (box.Box.top + box.Box.bottom) / 2};
  }
  return {};
}

// The picks and the answer are drawn once, outside painting; the repaint
// that follows the completed chart leaves the last question's given
// fraction alone on the row.
TEST_F(QtFrameTest, TheRepaintAfterTheChartsLastPickErasesThePicksAndTheAnswer) {
  PressF2([](QWidget& modal) {
    TModalScript::CheckRadio(modal, 507);  // sulfur: one tile, no gas
    TModalScript::PressButton(modal, "OK");
  });
  TPracticeWindow* window = Frame->PracticeWindow;
  QWidget* widget = PeerWidget(window);
  {
    TModalScript script;
    script.Then([](QWidget& modal) { TModalScript::PressButton(modal, "OK"); });  // "Goody for you!!"
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(212, 72));
  }
  Idle();
  ASSERT_TRUE(window->QuestionActive);

  QImage posed = SetupRow(window);  // the question's given fraction alone
  QImage answered;
  std::vector<std::string> lastMessages;
  for (int pick = 0; pick < 6 && !IsChartComplete(*window); ++pick) {
    const bool lastOfQuestion = window->Route[window->Step + 1] == RouteEnd;
    TModalScript script;
    if (lastOfQuestion) {
      script.Then([&](QWidget& modal) {  // "Hooray!!!", the setup finished
        answered = SetupRow(window);
        TModalScript::PressButton(modal, "OK");
      });
    }
    script.Then([](QWidget& modal) { TModalScript::PressButton(modal, "OK"); });  // the chart complete
    QTest::mouseClick(widget, Qt::LeftButton, {}, CentreOfFactor(window->Route[window->Step]));
    EXPECT_EQ(script.Unexpected, 0);
    Idle();
    lastMessages = script.Titles;
    if (lastOfQuestion && !IsChartComplete(*window)) posed = SetupRow(window);
  }
  ASSERT_TRUE(IsChartComplete(*window));
  EXPECT_EQ(lastMessages, (std::vector<std::string>{"Hooray!!!", "Information"}));

  EXPECT_GT(Differing(answered, posed), 300) << "no picks and answer on the row";
  EXPECT_EQ(Differing(SetupRow(window), posed), 0) << "the picks or the answer are still on the row";
}

}  // namespace
