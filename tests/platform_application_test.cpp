#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>
#include <memory>

#include "platform/Application.h"
#include "platform/Ctl3d.h"
#include "platform/Frame.h"
#include "platform/QtAccelerators.h"
#include "platform/Services.h"

namespace {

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
  const char* Name;
  TAccelerator Pressed;
  unsigned Command;
};

class TranslateAcceleratorTest : public testing::TestWithParam<TTranslateCase> {};

TEST_P(TranslateAcceleratorTest, ProgramTableSendsItsCommands) {
  TApplication application("Test");
  application.SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
  EXPECT_EQ(application.TranslateAccelerator(GetParam().Pressed), GetParam().Command);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateAcceleratorTest,
    testing::Values(TTranslateCase{"F2", Key(TAccelerator::VirtualKey, VK_F2), 101},
                    TTranslateCase{"ShiftF2", Key(TAccelerator::VirtualKey, VK_F2, false, false, true), 0},
                    TTranslateCase{"AltF2", Key(TAccelerator::VirtualKey, VK_F2, true), 0},
                    TTranslateCase{"AltX", Key(TAccelerator::Character, 'x', true), CM_EXIT},
                    TTranslateCase{"X", Key(TAccelerator::Character, 'x'), 0},
                    TTranslateCase{"AltShiftX", Key(TAccelerator::Character, 'X', true, false, true), 0},
                    TTranslateCase{"AltXAsVirtualKey", Key(TAccelerator::VirtualKey, 'X', true), 0}),
    [](const testing::TestParamInfo<TTranslateCase>& info) { return info.param.Name; });

struct TKeyEventCase {
  const char* Name;
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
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
  for (const TAccelerator& key : AcceleratorKeysOf(event)) {
    if (!command) command = application.TranslateAccelerator(key);
  }
  EXPECT_EQ(command, GetParam().Command);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyEventTest,
    testing::Values(TKeyEventCase{"F2", Qt::Key_F2, Qt::NoModifier, "", 101},
                    TKeyEventCase{"AltXWithText", Qt::Key_X, Qt::AltModifier, "x", CM_EXIT},
                    TKeyEventCase{"AltXWithoutText", Qt::Key_X, Qt::AltModifier, "", CM_EXIT},
                    TKeyEventCase{"AltShiftX", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", 0},
                    TKeyEventCase{"F3", Qt::Key_F3, Qt::NoModifier, "", 0}),
    [](const testing::TestParamInfo<TKeyEventCase>& info) { return info.param.Name; });

TEST(ApplicationTest, IsTheApplicationObjectWhileItLives) {
  {
    TApplication application("Test");
    EXPECT_EQ(GetApplicationObject(), &application);
    EXPECT_EQ(application.GetCmdShow(), SW_SHOWNORMAL);
  }
  EXPECT_EQ(GetApplicationObject(), nullptr);
}

// Closes its main window with a code once the message loop runs.
class TClosingApp : public TApplication {
 public:
  TClosingApp() : TApplication("Closing") {}
  void InitMainWindow() override {
    TApplication::InitMainWindow();
    QTimer::singleShot(0, [this] { GetMainWindow()->CloseWindow(7); });
  }
};

TEST(ApplicationTest, RunEndsWhenTheMainWindowClosesWithItsCode) {
  std::unique_ptr<TServices> real = MakeQtServices();
  TServices* previous = InstallServices(real.get());
  {
    TClosingApp application;
    EXPECT_EQ(application.Run(), 7);
    EXPECT_TRUE(application.GetMainWindow()->IsClosed());
    EXPECT_EQ(application.GetMainWindow()->GetTitle(), "Closing");
  }
  InstallServices(previous);
}

TEST(Ctl3dTest, RegistrationIsCountedPerInstance) {
  EXPECT_EQ(GetProgramInstance(), GetProgramInstance());
  int module = 0;
  HINSTANCE instance = &module;
  EXPECT_FALSE(Ctl3dAutoSubclass(instance));
  EXPECT_TRUE(Ctl3dRegister(instance));
  EXPECT_TRUE(Ctl3dRegister(instance));
  EXPECT_TRUE(Ctl3dAutoSubclass(instance));
  EXPECT_TRUE(Ctl3dIsRegistered());
  EXPECT_TRUE(Ctl3dColorChange());
  EXPECT_TRUE(Ctl3dUnregister(instance));
  EXPECT_TRUE(Ctl3dAutoSubclass(instance));  // one registration left
  EXPECT_TRUE(Ctl3dUnregister(instance));
  EXPECT_FALSE(Ctl3dAutoSubclass(instance));
  EXPECT_FALSE(Ctl3dUnregister(instance));
}

}  // namespace
