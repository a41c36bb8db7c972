#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "calc/Quantities.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

// The focus frame on real pixels: the window's surfaces and its repaints
// draw into one image, as on screen.
namespace {

// Scripted services whose window surfaces draw into Screen.
class TImageServices : public TFakeServices {
 public:
  std::unique_ptr<TDC> OpenWindowSurface(TWindow&) override { return SurfaceOn(Screen); }
  std::unique_ptr<TDC> SurfaceOn(QImage& image) {
    return std::make_unique<TQtDC>(image, TSize{image.width(), image.height()}, Fonts);
  }

  TQtFonts Fonts;
  QImage Screen{520, 380, QImage::Format_RGB32};
};

// The pixels where two images differ, each of them inverted in b.
struct TDifference {
  int Pixels = 0;
  bool AllInverted = true;
  bool InsideFrame = true;  // all on the one-pixel frame of Frame
};

TDifference Compare(const QImage& a, const QImage& b, const TRect& frame) {
  TDifference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      ++d.Pixels;
      d.AllInverted = d.AllInverted && b.pixel(x, y) == (a.pixel(x, y) ^ 0x00FFFFFF);
      bool inside = x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom;
      bool edge = x == frame.left || x == frame.right - 1 || y == frame.top || y == frame.bottom - 1;
      d.InsideFrame = d.InsideFrame && inside && edge;
    }
  }
  return d;
}

TRect FrameAround(const TRect& box) { return TRect{box.left - 3, box.top - 3, box.right + 3, box.bottom + 3}; }

class PracticeFocusPixelsTest : public testing::Test {
 protected:
  PracticeFocusPixelsTest() {
    window.SetupWindow();
    services.DialogAnswers.push_back(TDialogAnswer::Check(507));  // S
    window.NewSubstance();
    window.Mass = 64;
    window.CalcPending = window.HaveGiven = true;
    services.RandomNumbers = {KindParticles, KindMass};  // GramsToMoles, MolesToParticles
    window.Calculate();
    Repaint(services.Screen);
  }

  // A repaint as the peer makes it: the erase, then Paint.
  void Repaint(QImage& image) {
    if (window.IsErasePending()) image.fill(Qt::white);
    window.PaintInvalid(*services.SurfaceOn(image));
  }

  // What the screen would show now had no key been pressed: the same
  // repaint into a copy, by the window with no focus.
  QImage WithoutFocus(QImage image, bool erase) {
    TFocusFrame frame = window.FocusFrame;
    int index = window.FocusIndex;
    window.FocusFrame = TFocusFrame();
    window.FocusIndex = -1;
    window.Invalidate(erase);
    Repaint(image);
    window.FocusFrame = frame;
    window.FocusIndex = index;
    return image;
  }

  TImageServices services;
  TPracticeWindow window{nullptr};
};

TEST_F(PracticeFocusPixelsTest, FrameComesAndGoesWithoutDisturbingThePicks) {
  window.EvLButtonUp(0, TPoint{60, 255});  // GramsToMoles by mouse: drawn outside Paint
  ASSERT_EQ(window.Step, 1);
  const QImage picked = services.Screen.copy();

  window.EvKeyDown(VK_TAB, 0);
  const QImage firstFocused = services.Screen.copy();
  TDifference shown = Compare(picked, firstFocused, FrameAround(FactorBoxes[0].Box));
  EXPECT_GT(shown.Pixels, 0);
  EXPECT_TRUE(shown.AllInverted);
  EXPECT_TRUE(shown.InsideFrame);

  const unsigned keys[] = {VK_RIGHT, VK_DOWN, VK_END, VK_LEFT, VK_TAB, VK_UP};
  for (unsigned key : keys) {
    window.EvKeyDown(key, 0);
    TDifference d = Compare(picked, services.Screen, FrameAround(FactorBoxes[window.FocusedItem()].Box));
    EXPECT_GT(d.Pixels, 0) << key;
    EXPECT_TRUE(d.AllInverted) << key;
    EXPECT_TRUE(d.InsideFrame) << key;
  }
  window.EvKeyDown(VK_HOME, 0);
  EXPECT_EQ(services.Screen, firstFocused);
}

TEST_F(PracticeFocusPixelsTest, RepaintsShowTheFrameExactlyOnce) {
  window.EvLButtonUp(0, TPoint{60, 255});
  QImage unfocused = services.Screen.copy();
  window.EvKeyDown(VK_END, 0);
  const TRect frame = FrameAround(FactorBoxes[5].Box);
  for (bool erase : {false, true, false}) {
    unfocused = WithoutFocus(unfocused, erase);
    window.Invalidate(erase);
    Repaint(services.Screen);
    TDifference d = Compare(unfocused, services.Screen, frame);
    EXPECT_GT(d.Pixels, 0) << erase;
    EXPECT_TRUE(d.AllInverted) << erase;
    EXPECT_TRUE(d.InsideFrame) << erase;
  }
}

TEST_F(PracticeFocusPixelsTest, PickByKeyKeepsTheFrameAndAnswerTakesItOff) {
  window.EvKeyDown(VK_HOME, 0);
  window.EvKeyDown(VK_DOWN, 0);  // GramsToMoles
  const QImage focused = services.Screen.copy();
  window.EvKeyDown(VK_SPACE, 0);
  ASSERT_EQ(window.Step, 1);
  EXPECT_NE(services.Screen, focused);  // the pick is drawn
  EXPECT_EQ(services.Screen.copy(0, 0, 520, 300), focused.copy(0, 0, 520, 300));  // the frame stays, above the row

  window.EvKeyDown(VK_UP, 0);
  window.EvKeyDown(VK_RIGHT, 0);  // MolesToParticles: the answer
  window.EvKeyDown(VK_RETURN, 0);
  EXPECT_EQ(window.FocusedItem(), -1);
  Repaint(services.Screen);
  EXPECT_EQ(services.Screen, WithoutFocus(services.Screen.copy(), true));
}

}  // namespace
