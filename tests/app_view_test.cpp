/*
 * Checks how the picture is shown and handed out. The first tests take the view settings alone:
 * zoom steps, fit, and how command-line choices override kept ones. The next gives one window
 * sizes and reads back its scale. The last group runs the whole frame over fake services, where a
 * View command changes the settings, passes them to the three windows and saves them, while Copy
 * and Print hand over what the client last painted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/BlankWindow.h"
#include "app/PictureView.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

namespace {

TViewSettings Zoom(int percent) { return TViewSettings{.ZoomPercent = percent}; }

// Each press of Zoom In or Zoom Out from a view, and the zoom it leaves.
struct TStepCase {
  // Holds a starting view, the direction of one press (In false means Zoom Out) and the two
  // settings that press may change.
  TViewSettings From;
  bool In;
  int ZoomAfter;
  bool FitAfter;
};

class PictureViewStepTest : public testing::TestWithParam<TStepCase> {};

// At either end a press changes nothing: 400 stays 400 and 100 stays 100. While the page is
// fitted, a press in either direction only leaves the fit and returns to the kept zoom, so 150
// stays 150 and takes no step.
TEST_P(PictureViewStepTest, TakesTheNextStepOrLeavesTheFit) {
  const TStepCase& c = GetParam();
  TPictureView view(c.From);
  if (c.In) view.ZoomIn();
  else view.ZoomOut();
  EXPECT_EQ(view.Settings().ZoomPercent, c.ZoomAfter);
  EXPECT_EQ(view.Settings().FitToWindow, c.FitAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, PictureViewStepTest,
                         testing::Values(TStepCase{Zoom(100), true, 125, false}, TStepCase{Zoom(175), true, 200, false},
                                         TStepCase{Zoom(200), true, 250, false}, TStepCase{Zoom(300), true, 400, false},
                                         TStepCase{Zoom(400), true, 400, false}, TStepCase{Zoom(400), false, 300, false},
                                         TStepCase{Zoom(125), false, 100, false},
                                         TStepCase{Zoom(100), false, 100, false},
                                         TStepCase{{.ZoomPercent = 150, .FitToWindow = true}, true, 150, false},
                                         TStepCase{{.ZoomPercent = 150, .FitToWindow = true}, false, 150, false}));

TEST(PictureViewTest, CommandLineOverridesTheKeptChoicesAndABadKeptZoomIsTheActualSize) {
  const TViewSettings kept{.ZoomPercent = 250, .FitToWindow = true, .HighContrast = false};
  EXPECT_EQ(TPictureView(kept).Settings(), kept);
  // A zoom given on the command line also turns off a kept fit, as the fit would otherwise hide
  // it. The reverse keeps the zoom: fit over a kept 200 leaves 200 to return to.
  EXPECT_EQ(TPictureView(kept, {.ZoomPercent = 300}).Settings(), (TViewSettings{300, false, false}));
  EXPECT_EQ(TPictureView(Zoom(200), {.FitToWindow = true}).Settings(), (TViewSettings{200, true, false}));
  EXPECT_EQ(TPictureView(Zoom(200), {.HighContrast = true}).Settings(), (TViewSettings{200, false, true}));
  // 130 lies between two steps and -5 below them, and both fall back to 100 instead of the nearest
  // step.
  EXPECT_EQ(TPictureView(Zoom(130)).Settings().ZoomPercent, 100);
  EXPECT_EQ(TPictureView(Zoom(-5)).Settings().ZoomPercent, 100);
}

// Fit to Window scales the page to the client, keeping its aspect: the
// narrower of the two ratios.
TEST(FitToWindowTest, ScalesThePageToTheClientAtTwoSizes) {
  TFakeServices services;
  TBlankWindow window(nullptr);
  const TSize page = TPictureView::Page;
  window.SetView(TViewSettings{.ZoomPercent = 300, .FitToWindow = true}, page);

  // The ratios are 2 across and 3 down, so the scale is 2 and the spare room is left below the
  // page.
  window.Attr.W = page.cx * 2;
  window.Attr.H = page.cy * 3;
  EXPECT_DOUBLE_EQ(window.ViewScale(), 2.0);
  // The client is measured in page units: the width divides back to exactly page.cx, and the
  // height is page.cy * 3 / 2. Adding 1 before halving rounds an odd height up, so 7 pixels give 4
  // units and the last row is still covered.
  EXPECT_EQ(window.GetClientRect(), (TRect{0, 0, page.cx, (page.cy * 3 + 1) / 2}));  // rounded up

  window.Attr.W = page.cx * 4;
  window.Attr.H = page.cy / 2;
  // The height was halved as an integer, so the expected scale is worked out from that result; a
  // plain 0.5 would be wrong for an odd page.cy.
  EXPECT_DOUBLE_EQ(window.ViewScale(), static_cast<double>(page.cy / 2) / page.cy);
  TPoint logical = window.ToLogical(101.0, 33.0);
  // Device positions are divided by the scale and cut to whole units, not rounded.
  EXPECT_EQ(logical.x, static_cast<int>(101.0 / window.ViewScale()));
  EXPECT_EQ(logical.y, static_cast<int>(33.0 / window.ViewScale()));

  window.SetView(TViewSettings{.ZoomPercent = 300}, page);
  EXPECT_DOUBLE_EQ(window.ViewScale(), 3.0);
}

// The frame without a screen: the View commands reach every window, are kept
// once per change, and the client's picture goes to the clipboard and printer.
class FrameViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // Put in place before the frame exists, since the frame takes up the kept view while it
    // starts. The values differ from the actual size and plain colours, so the tests can tell they
    // were used.
    Fake.KeptView = TViewSettings{.ZoomPercent = 150, .HighContrast = true};
    Frame = std::make_unique<TStoikonWindow>(nullptr, "Stoikon");
    Frame->SetupWindow();
  }

  std::vector<TWindow*> Windows() const {
    return {Frame->BlankWindow, Frame->DrawWindow, Frame->PracticeWindow};
  }

  bool Checked(unsigned id) const { return Frame->GetMenu()->GetMenuState(id) & MF_CHECKED; }
  bool Enabled(unsigned id) {
    Frame->IdleAction();
    return !(Frame->GetMenu()->GetMenuState(id) & MF_GRAYED);
  }

  TFakeServices Fake;
  std::unique_ptr<TStoikonWindow> Frame;
};

TEST_F(FrameViewTest, StartsWithTheKeptChoicesWithoutKeepingThemAgain) {
  for (TWindow* window : Windows()) {
    EXPECT_DOUBLE_EQ(window->ViewScale(), 1.5);
    EXPECT_TRUE(window->ViewPalette().IsHighContrast());
  }
  EXPECT_TRUE(Frame->ControlBar->ViewPalette().IsHighContrast());
  EXPECT_DOUBLE_EQ(Frame->ControlBar->ViewScale(), 1.0);  // the desktop scales the bar
  EXPECT_TRUE(Checked(CM_HIGHCONTRAST));
  EXPECT_FALSE(Checked(CM_FITTOWINDOW));
  // Applying the kept choices at start is not a change, so nothing is written back.
  EXPECT_EQ(Fake.ViewSaves, 0);
}

TEST_F(FrameViewTest, ViewCommandsReachEveryWindowAndAreKept) {
  // One step from 150 gives 175, and the second command switches the kept high contrast off. Each
  // is saved separately, hence two saves.
  Frame->EvCommand(CM_ZOOMIN);
  Frame->EvCommand(CM_HIGHCONTRAST);
  for (TWindow* window : Windows()) {
    EXPECT_DOUBLE_EQ(window->ViewScale(), 1.75);
    EXPECT_FALSE(window->ViewPalette().IsHighContrast());
  }
  EXPECT_FALSE(Checked(CM_HIGHCONTRAST));
  EXPECT_EQ(Fake.ViewSaves, 2);
  EXPECT_EQ(Fake.KeptView, (TViewSettings{175, false, false}));

  Frame->EvCommand(CM_FITTOWINDOW);
  EXPECT_TRUE(Checked(CM_FITTOWINDOW));
  EXPECT_TRUE(Fake.KeptView.FitToWindow);
  // Actual Size clears the fit as well as the zoom; with the fit left on, the scale would still
  // follow the window size.
  Frame->EvCommand(CM_ACTUALSIZE);
  EXPECT_FALSE(Checked(CM_FITTOWINDOW));
  for (TWindow* window : Windows()) EXPECT_DOUBLE_EQ(window->ViewScale(), 1.0);
  EXPECT_EQ(Fake.KeptView, (TViewSettings{100, false, false}));
}

TEST_F(FrameViewTest, ZoomCommandsGrayAtTheEndsOfTheSteps) {
  EXPECT_TRUE(Enabled(CM_ZOOMIN));
  EXPECT_TRUE(Enabled(CM_ZOOMOUT));
  Frame->EvCommand(CM_ACTUALSIZE);
  EXPECT_FALSE(Enabled(CM_ZOOMOUT));
  // Starting on the first step, one press fewer than there are steps reaches the last, 400
  // percent.
  for (size_t step = 1; step < TViewSettings::ZoomSteps.size(); ++step) Frame->RouteCommand(CM_ZOOMIN);
  EXPECT_DOUBLE_EQ(Frame->DrawWindow->ViewScale(), 4.0);
  EXPECT_FALSE(Enabled(CM_ZOOMIN));
  EXPECT_TRUE(Enabled(CM_ZOOMOUT));
}

TEST_F(FrameViewTest, CopyAndPrintTakeTheClientsPictureOnEveryScreen) {
  // Copy and Print take the recorded picture, so the client has to be painted first, and again
  // after New has changed the screen.
  Frame->GetClientWindow()->PaintInvalid();
  Frame->RouteCommand(CM_COPYPICTURE);
  ASSERT_EQ(Fake.Copied.size(), 1u);
  EXPECT_EQ(Fake.Copied[0], Frame->BlankWindow->Picture());
  EXPECT_FALSE(Fake.Copied[0].empty());  // the prompt

  Fake.DialogAnswers.push_back(TDialogAnswer::PressOk());  // SO2
  Frame->CmNewSubstance();
  Frame->GetClientWindow()->PaintInvalid();
  Frame->RouteCommand(CM_PRINT);
  ASSERT_EQ(Fake.Printed.size(), 1u);
  EXPECT_EQ(Fake.Printed[0], Frame->PracticeWindow->Picture());
  EXPECT_NE(Fake.Printed[0], Fake.Copied[0]);
}

}  // namespace
