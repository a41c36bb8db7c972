#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "calc/Quantities.h"
#include "platform/DisplayList.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

// The focus frame on real pixels: the window's picture, its surfaces' and
// its repaints' drawings in order, replayed onto an image as its peer does.
namespace {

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
    window.PaintInvalid();
  }

  // The picture as the screen shows it; without the focus frames, as it
  // would show had no key been pressed.
  QImage Shown(bool focusFrames = true) const {
    TDisplayList list = window.Picture();
    if (!focusFrames) std::erase_if(list, [](const TDrawOp& op) { return op.Kind == TDrawOp::FocusRectOp; });
    QImage image(520, 380, QImage::Format_RGB32);
    image.fill(Qt::white);
    TQtDC dc(image, TSize{image.width(), image.height()}, fonts);
    PlayBack(list, dc);
    return image;
  }

  TFakeServices services;
  mutable TQtFonts fonts;
  TPracticeWindow window{nullptr};
};

TEST_F(PracticeFocusPixelsTest, FrameComesAndGoesWithoutDisturbingThePicks) {
  window.EvLButtonUp(0, TPoint{60, 255});  // GramsToMoles by mouse: drawn outside Paint
  ASSERT_EQ(window.Step, 1);
  const QImage picked = Shown();

  window.EvKeyDown(VK_TAB, 0);
  const QImage firstFocused = Shown();
  TDifference shown = Compare(picked, firstFocused, FrameAround(FactorBoxes[0].Box));
  EXPECT_GT(shown.Pixels, 0);
  EXPECT_TRUE(shown.AllInverted);
  EXPECT_TRUE(shown.InsideFrame);

  const unsigned keys[] = {VK_RIGHT, VK_DOWN, VK_END, VK_LEFT, VK_TAB, VK_UP};
  for (unsigned key : keys) {
    window.EvKeyDown(key, 0);
    TDifference d = Compare(picked, Shown(), FrameAround(FactorBoxes[window.FocusedItem()].Box));
    EXPECT_GT(d.Pixels, 0) << key;
    EXPECT_TRUE(d.AllInverted) << key;
    EXPECT_TRUE(d.InsideFrame) << key;
  }
  window.EvKeyDown(VK_HOME, 0);
  EXPECT_EQ(Shown(), firstFocused);
}

TEST_F(PracticeFocusPixelsTest, RepaintsShowTheFrameExactlyOnce) {
  window.EvLButtonUp(0, TPoint{60, 255});
  window.EvKeyDown(VK_END, 0);
  const TRect frame = FrameAround(FactorBoxes[5].Box);
  for (bool erase : {false, true, false}) {
    window.Invalidate(erase);
    window.PaintInvalid();
    TDifference d = Compare(Shown(false), Shown(), frame);
    EXPECT_GT(d.Pixels, 0) << erase;
    EXPECT_TRUE(d.AllInverted) << erase;
    EXPECT_TRUE(d.InsideFrame) << erase;
  }
}

TEST_F(PracticeFocusPixelsTest, PickByKeyKeepsTheFrameAndAnswerTakesItOff) {
  window.EvKeyDown(VK_HOME, 0);
  window.EvKeyDown(VK_DOWN, 0);  // GramsToMoles
  const QImage focused = Shown();
  window.EvKeyDown(VK_SPACE, 0);
  ASSERT_EQ(window.Step, 1);
  EXPECT_NE(Shown(), focused);  // the pick is drawn
  EXPECT_EQ(Shown().copy(0, 0, 520, 300), focused.copy(0, 0, 520, 300));  // the frame stays, above the row

  window.EvKeyDown(VK_UP, 0);
  window.EvKeyDown(VK_RIGHT, 0);  // MolesToParticles: the answer
  window.EvKeyDown(VK_RETURN, 0);
  EXPECT_EQ(window.FocusedItem(), -1);
  window.PaintInvalid();
  EXPECT_EQ(Shown(), Shown(false));
}

}  // namespace
