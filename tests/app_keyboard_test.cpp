#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "practice/FactorExercise.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

namespace {

// The program headless, worked with keys alone: accelerators go through the
// application's table, every other key to the client, and the client is
// repainted after each key as on screen. The substance choice is answered
// by the script.
class KeyboardOnlyTest : public testing::Test {
 protected:
  void SetUp() override {
    application.InitInstance();
    frame = dynamic_cast<TStoikonWindow*>(application.GetMainWindow());
    ASSERT_NE(frame, nullptr);
  }

  void Accelerator(TAccelerator::TKind kind, int key, bool alt = false, bool control = false) {
    TAccelerator pressed;
    pressed.Kind = kind;
    pressed.Key = key;
    pressed.Alt = alt;
    pressed.Control = control;
    if (unsigned command = application.TranslateAccelerator(pressed)) frame->RouteCommand(command);
    Repaint();
  }

  void Press(unsigned key, unsigned modKeys = 0) {
    frame->GetClientWindow()->EvKeyDown(key, modKeys);
    Repaint();
  }

  // The pending repaint, then the focus frames that the client's picture
  // (its repaints and its surfaces' drawings since the last erase) leaves
  // on the screen.
  void Repaint() {
    TWindow* client = frame->GetClientWindow();
    if (client->IsInvalid()) client->PaintInvalid();
    framesOnScreen.clear();
    Invert(client->Picture());
  }

  void Invert(const TDrawLog& log) {
    for (const TDrawOp& op : OpsOf(log, TDrawOp::FocusRectOp)) {
      std::array<int, 4> frame{op.X, op.Y, op.X2, op.Y2};
      auto found = std::find(framesOnScreen.begin(), framesOnScreen.end(), frame);
      if (found == framesOnScreen.end())
        framesOnScreen.push_back(frame);
      else
        framesOnScreen.erase(found);
    }
  }

  // The screen shows one frame, 3 px around the focused item, or none.
  testing::AssertionResult FrameFollowsTheFocus(const TPracticeWindow& window) const {
    std::vector<std::array<int, 4>> expected;
    if (int focused = window.FocusedItem(); focused >= 0) {
      TRect box = PracticeItems(window)[focused].Box;
      expected.push_back({box.left - 3, box.top - 3, box.right + 3, box.bottom + 3});
    }
    if (framesOnScreen == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << framesOnScreen.size() << " frames on the screen, " << expected.size()
                                       << " expected";
  }

  int Count(const std::string& caption) const {
    return static_cast<int>(std::count_if(fake.Messages.begin(), fake.Messages.end(),
                                          [&](const TMessageRecord& m) { return m.Caption == caption; }));
  }

  TFakeServices fake;
  TMyApp application;
  TStoikonWindow* frame = nullptr;
  std::vector<std::array<int, 4>> framesOnScreen;
};

TEST_F(KeyboardOnlyTest, AWholeManualChart) {
  fake.DialogAnswers.push_back(TDialogAnswer::Check(501));  // SO2
  Accelerator(TAccelerator::VirtualKey, VK_F2);
  ASSERT_EQ(frame->GetClientWindow(), frame->PracticeWindow);
  TPracticeWindow& window = *frame->PracticeWindow;

  // S once, O twice.
  Press(VK_TAB);
  Press(VK_SPACE);
  Press(VK_RIGHT);
  Press(VK_SPACE);
  EXPECT_TRUE(FrameFollowsTheFocus(window));
  Press(VK_RETURN);
  ASSERT_TRUE(window.QuestionActive);
  EXPECT_EQ(window.FocusedItem(), -1);

  // Each factor reached with the arrows over the two rows of three.
  bool space = true;
  for (int pick = 0; window.QuestionActive && pick < 12; ++pick) {
    int wanted = 0;
    while (FactorBoxes[wanted].Factor != window.Route[window.Step]) ++wanted;
    if (window.FocusedItem() < 0) Press(VK_HOME);
    while (window.FocusedItem() / 3 != wanted / 3) Press(wanted / 3 ? VK_DOWN : VK_UP);
    while (window.FocusedItem() % 3 < wanted % 3) Press(VK_RIGHT);
    while (window.FocusedItem() % 3 > wanted % 3) Press(VK_LEFT);
    EXPECT_TRUE(FrameFollowsTheFocus(window)) << "pick " << pick;
    Press(space ? VK_SPACE : VK_RETURN);
    space = !space;
    EXPECT_TRUE(FrameFollowsTheFocus(window)) << "pick " << pick;
  }

  EXPECT_TRUE(IsChartComplete(window));
  EXPECT_NE(window.Volume, 0);  // a gas
  EXPECT_EQ(Count("Hooray!!!"), 3);
  EXPECT_EQ(Count("Warning!!!"), 0);
  ASSERT_FALSE(fake.Messages.empty());
  EXPECT_EQ(fake.Messages.back().Caption, "Information");
  EXPECT_EQ(fake.UnansweredDialogs, 0);
  // Every dialog and message box gave the keyboard back, and so did the New
  // that made the window the client.
  EXPECT_EQ(window.GetFocusRequests(), fake.DialogsRun.size() + fake.Messages.size() + 1);

  // The finished chart has no items; Ctrl+Alt+X is not Exit, Alt+X is.
  Press(VK_TAB);
  EXPECT_EQ(window.FocusedItem(), -1);
  EXPECT_TRUE(framesOnScreen.empty());
  Accelerator(TAccelerator::Character, 'x', true, true);
  EXPECT_FALSE(frame->IsClosed());
  Accelerator(TAccelerator::Character, 'x', true);
  EXPECT_TRUE(frame->IsClosed());
}

}  // namespace
