/*
 * These tests cover the way from a key press to a command number, from a frame to its application,
 * and from Run to its exit code. A Qt key event is turned into accelerator keys, and
 * TranslateAccelerator looks these up in the loaded table, giving 0 when none fits. A command the
 * frame does not handle goes on to the application it belongs to. Run is tried with the fake
 * services, where it returns at once, and with the Qt services, where it lasts until the main
 * window closes. Qt objects are used throughout, so a QApplication must exist first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <memory>

#include "platform/qt/QtServices.h"
#include "platform/Application.h"
#include "platform/Frame.h"
#include "platform/qt/QtAccelerators.h"
#include "platform/Services.h"
#include "tests/support/FakeServices.h"

namespace {

// The flags come in the order Alt, Control, Shift, so false, false, true means Shift alone.
TAccelerator Key(TAccelerator::TKind kind, int key, bool alt = false, bool control = false, bool shift = false) {
  TAccelerator accelerator;
  accelerator.Kind = kind;
  accelerator.Key = key;
  accelerator.Alt = alt;
  accelerator.Control = control;
  accelerator.Shift = shift;
  return accelerator;
}

struct TTranslateCase {
  // Also the test's name suffix, so it must be unique in its list and hold only letters, digits or
  // underscores.
  const char* Name;
  TAccelerator Pressed;
  // 0 means that the key sends no command.
  unsigned Command;
};

class TranslateAcceleratorTest : public testing::TestWithParam<TTranslateCase> {};

TEST_P(TranslateAcceleratorTest, ProgramTableSendsItsCommands) {
  // Translation needs only the table: the application has neither a main window nor a running loop
  // here.
  TApplication application("Test");
  application.SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
  EXPECT_EQ(application.TranslateAccelerator(GetParam().Pressed), GetParam().Command);
}

// A key must agree with its table entry in kind, code and all three modifiers. F2 alone gives 101,
// but with Shift, Alt or Control it gives 0. Characters are matched by case, so Alt with 'x' exits
// and Alt+Shift with 'X' does not. The code 'X' with Alt also gives 0 when it comes as a virtual
// key, because the table lists Alt+x as a character.
INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateAcceleratorTest,
    testing::Values(TTranslateCase{"F2", Key(TAccelerator::VirtualKey, VK_F2), 101},
                    TTranslateCase{"ShiftF2", Key(TAccelerator::VirtualKey, VK_F2, false, false, true), 0},
                    TTranslateCase{"AltF2", Key(TAccelerator::VirtualKey, VK_F2, true), 0},
                    TTranslateCase{"AltX", Key(TAccelerator::Character, 'x', true), CM_EXIT},
                    TTranslateCase{"X", Key(TAccelerator::Character, 'x'), 0},
                    TTranslateCase{"AltShiftX", Key(TAccelerator::Character, 'X', true, false, true), 0},
                    TTranslateCase{"AltXAsVirtualKey", Key(TAccelerator::VirtualKey, 'X', true), 0},
                    TTranslateCase{"CtrlAltX", Key(TAccelerator::Character, 'x', true, true), 0},
                    TTranslateCase{"CtrlX", Key(TAccelerator::Character, 'x', false, true), 0},
                    TTranslateCase{"CtrlAltShiftX", Key(TAccelerator::Character, 'X', true, true, true), 0},
                    TTranslateCase{"CtrlF2", Key(TAccelerator::VirtualKey, VK_F2, false, true), 0},
                    TTranslateCase{"CtrlAltF2", Key(TAccelerator::VirtualKey, VK_F2, true, true), 0}),
    [](const testing::TestParamInfo<TTranslateCase>& info) { return info.param.Name; });

struct TKeyEventCase {
  const char* Name;
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
  // The text the platform delivers with the key, which may be empty.
  QString Text;
  unsigned Command;
};

class KeyEventTest : public testing::TestWithParam<TKeyEventCase> {};

// Some platforms give no text for Alt+x; the key then names the character.
TEST_P(KeyEventTest, KeyPressIsNamedAsTheTableNamesIt) {
  TApplication application("Test");
  application.SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
  QKeyEvent event(QEvent::KeyPress, GetParam().QtKey, GetParam().Modifiers, GetParam().Text);
  unsigned command = 0;
  // One event can be named in more than one way. The first name that yields a command wins and the
  // rest are skipped, so one key press sends one command.
  for (const TAccelerator& key : AcceleratorKeysOf(event)) {
    if (!command) command = application.TranslateAccelerator(key);
  }
  EXPECT_EQ(command, GetParam().Command);
}

// Alt+X must exit whether or not text comes with it. Falling back on the key must not loosen the
// match: Alt+Shift+X and Ctrl+Alt+X stay without a command, the latter also when its text is the
// control character 0x18 (X is 0x58, less 0x40).
INSTANTIATE_TEST_SUITE_P(
    Events, KeyEventTest,
    testing::Values(TKeyEventCase{"F2", Qt::Key_F2, Qt::NoModifier, "", 101},
                    TKeyEventCase{"AltXWithText", Qt::Key_X, Qt::AltModifier, "x", CM_EXIT},
                    TKeyEventCase{"AltXWithoutText", Qt::Key_X, Qt::AltModifier, "", CM_EXIT},
                    TKeyEventCase{"AltShiftX", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", 0},
                    TKeyEventCase{"CtrlAltX", Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "", 0},
                    TKeyEventCase{"CtrlAltXWithControlText", Qt::Key_X, Qt::ControlModifier | Qt::AltModifier,
                                  QString(QChar(0x18)), 0},
                    TKeyEventCase{"F3", Qt::Key_F3, Qt::NoModifier, "", 0}),
    [](const testing::TestParamInfo<TKeyEventCase>& info) { return info.param.Name; });

// Handles one command of its own, as the program's Exit is handled.
class TCommandApp : public TApplication {
 public:
  TCommandApp() : TApplication("Commands") {}
  // The && stops at a foreign id, so Handled rises only for this command. The comparison then
  // turns the new count into true: the first call makes it 1, and 1 > 0.
  bool EvCommand(unsigned id) override { return id == Command && ++Handled > 0; }
  // Asking whether a command exists must not count as handling it.
  bool HasCommand(unsigned id) const override { return id == Command; }

  static constexpr unsigned Command = 4711;
  int Handled = 0;
};

TEST(ApplicationTest, MainWindowRoutesWhatNoWindowHandlesToItsApplication) {
  // Declared before the application, so it is destroyed after it.
  TFakeServices services;
  TCommandApp application;
  auto* frame = new TFrameWindow(nullptr, "Frame");
  EXPECT_FALSE(frame->RouteCommandEnable(TCommandApp::Command));  // no application yet

  application.SetMainWindow(frame);
  EXPECT_EQ(frame->GetApplication(), &application);
  EXPECT_TRUE(frame->RouteCommandEnable(TCommandApp::Command));
  EXPECT_TRUE(frame->RouteCommand(TCommandApp::Command));
  // Exactly 1: the enable queries above ran nothing, and the one RouteCommand ran the handler
  // once.
  EXPECT_EQ(application.Handled, 1);
  EXPECT_EQ(application.GetCmdShow(), SW_SHOWNORMAL);
}

TEST(ApplicationTest, RunWithoutAMessageLoopReturnsOnceStarted) {
  TFakeServices services;
  TApplication application("Headless");
  // No main window was set, so Run has to create and show one itself before it returns.
  EXPECT_EQ(application.Run(), 0);
  ASSERT_NE(application.GetMainWindow(), nullptr);
  EXPECT_TRUE(application.GetMainWindow()->IsWindowVisible());
}

TEST(ThreeDLookTest, EnableCtl3dAsksTheServicesForIt) {
  TFakeServices services;
  TApplication application("Look");
  // Turning the look off must send no request, so the count stays at 0 until the call with true.
  application.EnableCtl3d(false);
  EXPECT_EQ(services.ThreeDLookRequests, 0);
  application.EnableCtl3d(true);
  EXPECT_EQ(services.ThreeDLookRequests, 1);
}

TEST(ThreeDLookTest, QtServicesGiveTheRaisedAndSunkenStyle) {
  // The style belongs to the whole process. It is put back at the end, or later tests in the same
  // run would draw with the changed one.
  QString before = QApplication::style()->name();
  TQtServices services;
  services.UseThreeDLook();
  EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
  QApplication::setStyle(before);
}

// Closes its main window with a code once the message loop runs.
class TClosingApp : public TApplication {
 public:
  TClosingApp() : TApplication("Closing") {}
  void InitMainWindow() override {
    // The base class goes first because it creates the window that the timer closes.
    TApplication::InitMainWindow();
    // A zero timer fires only from a running event loop, so the window closes after Run has
    // entered its loop and not during start-up. The lambda keeps this, so the application must
    // live until then.
    QTimer::singleShot(0, [this] { GetMainWindow()->CloseWindow(7); });
  }
};

TEST(ApplicationTest, RunEndsWhenTheMainWindowClosesWithItsCode) {
  std::unique_ptr<TServices> real = std::make_unique<TQtServices>();
  // Only a raw pointer is handed over. The unique_ptr still owns the services, which must
  // therefore stay alive while installed.
  TServices* previous = InstallServices(real.get());
  {
    // The block destroys the application while the Qt services it ran with are still installed.
    // The checks inside are EXPECT, since a failing ASSERT would leave the test before the
    // previous services are put back.
    TClosingApp application;
    // 7 cannot be mistaken for the 0 of an ordinary return.
    EXPECT_EQ(application.Run(), 7);
    EXPECT_TRUE(application.GetMainWindow()->IsClosed());
    EXPECT_EQ(application.GetMainWindow()->GetTitle(), "Closing");
  }
  InstallServices(previous);
}

}  // namespace
