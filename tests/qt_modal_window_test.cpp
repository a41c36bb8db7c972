#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QAbstractButton>
#include <QGroupBox>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/StoikonWindow.h"
#include "calc/DrawWindow.h"
#include "dialogs/CompoundDialog.h"
#include "dialogs/ConvertDialog.h"
#include "dialogs/InputDialog.h"
#include "platform/Services.h"
#include "platform/qt/QtTitleBar.h"
#include "practice/PracticeWindow.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QtFrameFixture.h"
#include "tests/support/TestCatalogue.h"

namespace {

// The dialogs and message boxes the frame's windows run, each opened from
// the window that owns it in the program.
struct TModalCase {
  const char* Name;
  const char* Title;
  const char* CloseWith;
  std::function<void(TStoikonWindow&)> Open;
};

int SubstanceChecks[SubstanceCount];
int TargetChecks[TargetCount];
char ValueText[ValueTextSize];

const TModalCase ModalCases[] = {
    {"Manual", "Select a Substance", "Cancel",
     [](TStoikonWindow& frame) { TCompoundDialog(frame.PracticeWindow, "MANUAL", SubstanceChecks).Execute(); }},
    {"Auto", "Substance Choice", "Cancel",
     [](TStoikonWindow& frame) { TCompoundDialog(frame.DrawWindow, "AUTO", SubstanceChecks).Execute(); }},
    {"Convert", "What units do you want to convert to?", "Cancel",
     [](TStoikonWindow& frame) { TConvertDialog(frame.DrawWindow, TargetChecks).Execute(); }},
    {"Input", "Enter Value", "Cancel",
     [](TStoikonWindow& frame) { TInputDialog(frame.DrawWindow, ValueText).Execute(); }},
    {"MessageBox", "Boo!!", "OK",
     [](TStoikonWindow& frame) {
       Services().MessageBox(frame.PracticeWindow, "You exceeded the correct gram formula mass!! Try again.", "Boo!!",
                             MB_ICONSTOP);
     }},
    // A caption much wider than its text: the box grows for its title bar.
    {"MessageBoxWithALongCaption", "The caption of this box is much longer than its text", "OK",
     [](TStoikonWindow& frame) {
       Services().MessageBox(frame.DrawWindow, "Done.", "The caption of this box is much longer than its text",
                             MB_ICONINFORMATION);
     }},
};

class QtModalWindowTest : public QtFrameFixture, public testing::WithParamInterface<TModalCase> {
 protected:
  // Opens the case's modal, hands it to check and closes it.
  void Inspect(const std::function<void(QWidget& modal)>& check) {
    TModalScript script;
    script.Then([&](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle().toStdString(), GetParam().Title);
      check(modal);
      TModalScript::PressButton(modal, GetParam().CloseWith);
    });
    GetParam().Open(*Frame);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unexpected, 0);
  }
};

// A window manager or compositor keeps a transient over its owner and
// places it there; the owner is the frame's window, not the client window
// the program names.
TEST_P(QtModalWindowTest, IsATransientOfTheFrame) {
  Inspect([&](QWidget& modal) {
    ASSERT_NE(modal.windowHandle(), nullptr);
    EXPECT_EQ(modal.windowHandle()->transientParent(), FrameWidget()->windowHandle());
    EXPECT_EQ(modal.parentWidget(), FrameWidget());
  });
}

TEST_P(QtModalWindowTest, HasAFixedSizeAndNeitherMaximizeNorMinimize) {
  Inspect([](QWidget& modal) {
    EXPECT_EQ(modal.minimumSize(), modal.maximumSize());
    EXPECT_EQ(modal.size(), modal.minimumSize());
    EXPECT_FALSE(modal.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(modal.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(modal.windowFlags() & Qt::WindowCloseButtonHint);
  });
}

TEST_P(QtModalWindowTest, IsWideEnoughForItsTitle) {
  Inspect([](QWidget& modal) {
    QString title = modal.windowTitle();
    EXPECT_GE(modal.width(), TitleBarWidth(title));
    EXPECT_GT(modal.width(), QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title));
  });
}

INSTANTIATE_TEST_SUITE_P(Modals, QtModalWindowTest, testing::ValuesIn(ModalCases),
                         [](const testing::TestParamInfo<TModalCase>& info) { return info.param.Name; });

// The templates scale with the application's font, the title bar with the
// desktop's: at a small application font every template is narrower than
// its title needs.
class QtNarrowDialogTest : public QtModalWindowTest {
 protected:
  void SetUp() override {
    QFont small = Normal;
    small.setPixelSize(6);
    QApplication::setFont(small);
    QtModalWindowTest::SetUp();
  }
  void TearDown() override {
    QtModalWindowTest::TearDown();
    QApplication::setFont(Normal);
  }

  QFont Normal = QApplication::font();
};

TEST_P(QtNarrowDialogTest, GrowsForItsTitleWithTheControlsCentred) {
  Inspect([](QWidget& modal) {
    EXPECT_GE(modal.width(), TitleBarWidth(modal.windowTitle()));
    QRect controls;
    for (QWidget* child : modal.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      controls |= child->geometry();
    ASSERT_TRUE(modal.rect().contains(controls));
    int left = controls.left();
    int right = modal.width() - 1 - controls.right();
    // The templates' own margins differ by up to 5 dialog units, 6 pixels
    // at this size.
    EXPECT_LE(std::abs(left - right), 8) << left << " left, " << right << " right of " << modal.width();
  });
}

INSTANTIATE_TEST_SUITE_P(Templates, QtNarrowDialogTest, testing::ValuesIn(ModalCases, ModalCases + 4),
                         [](const testing::TestParamInfo<TModalCase>& info) { return info.param.Name; });

// A message box's one button says the dialogs' OK in the language in use.
class QtTranslatedMessageBoxTest : public QtFrameFixture {};

TEST_F(QtTranslatedMessageBoxTest, ItsButtonSaysTheLanguagesOk) {
  TTestCatalogue french({TTestCatalogue::TEntry{"OK", {"Valider"}}});
  TModalScript script;
  script.Then([](QWidget& modal) {
    QStringList buttons;
    for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) buttons << button->text();
    EXPECT_TRUE(buttons.contains("Valider")) << buttons.join(", ").toStdString();
    TModalScript::PressButton(modal, "Valider");
  });
  Services().MessageBox(Frame->PracticeWindow, "Bravo !", "Stoikon", MB_ICONINFORMATION);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.Unexpected, 0);
}

}  // namespace
