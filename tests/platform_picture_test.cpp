#include <gtest/gtest.h>

#include "platform/DisplayList.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordingDC.h"

namespace {

const TRect Frame{10, 10, 60, 40};

size_t FocusFrames(const TDrawLog& log) { return OpsOf(log, TDrawOp::FocusRectOp).size(); }

// A frame inverted twice with nothing drawn on it between leaves no trace on
// the picture; with something drawn over it, both stay, as the pixels need.
TEST(PictureFocusFrameTest, TheSameFrameAgainTakesTheFirstOffUnlessSomethingWasDrawnOnIt) {
  TRecordingDC dc;
  dc.DrawFocusRect(Frame);
  dc.TextOut(200, 200, "far away");
  dc.DrawFocusRect(Frame);
  EXPECT_EQ(FocusFrames(dc.Log()), 0u);
  EXPECT_EQ(dc.Log().size(), 1u);

  dc.DrawFocusRect(Frame);
  dc.TextOut(20, 20, "on it");
  dc.DrawFocusRect(Frame);
  EXPECT_EQ(FocusFrames(dc.Log()), 2u);

  dc.DrawFocusRect(TRect{70, 10, 120, 40});
  EXPECT_EQ(FocusFrames(dc.Log()), 3u);
}

// A student who moves the focus to and fro for a long time, with no screen
// change between, leaves a picture no longer than one move does.
TEST(PictureFocusFrameTest, FocusMovedToAndFroKeepsThePictureShort) {
  TFakeServices services;
  TPracticeWindow window(nullptr);
  window.SetupWindow();
  services.DialogAnswers.push_back(TDialogAnswer::PressOk());  // SO2
  ASSERT_TRUE(window.NewSubstance());
  window.Invalidate(true);
  window.PaintInvalid();
  window.EvKeyDown(VK_TAB, 0);
  const size_t afterOneMove = window.Picture().size();
  for (int move = 0; move < 500; ++move) window.EvKeyDown(move % 2 ? VK_LEFT : VK_RIGHT, 0);
  EXPECT_LE(window.Picture().size(), afterOneMove + 1);
  EXPECT_EQ(FocusFrames(window.Picture()) % 2, 1u);  // one frame shows
}

}  // namespace
