#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/QuantityKind.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/chart_layout.h"
#include "tests/support/ExpectedRow.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordingDC.h"

namespace practice_test {

// Manual-mode substances by their place in the substance choice.
enum : unsigned { SO2 = 0, AmmoniumCarbonate, NaClO3, H2, CalciumNitrate, CaS, Sulfur };

// Font heights: the window's two fonts.
constexpr int Large = 30;
constexpr int Small = 20;

// The text op drawing text at (x, y), or nullptr.
inline const TDrawOp* FindTextAt(const TDrawLog& log, const std::string& text, int x, int y) {
  for (const TDrawOp& op : log) {
    if (op.Kind == TDrawOp::TextOp && op.Text == text && op.X == x && op.Y == y) return &op;
  }
  return nullptr;
}

// The op drawing text (the first one, or the one at (x, y)); a failure and
// an empty op when there is none.
inline TDrawOp DrawnText(const TDrawLog& log, const std::string& text) {
  if (const TDrawOp* op = FindText(log, text)) return *op;
  ADD_FAILURE() << '"' << text << "\" not drawn";
  return {};
}
inline TDrawOp DrawnTextAt(const TDrawLog& log, const std::string& text, int x, int y) {
  if (const TDrawOp* op = FindTextAt(log, text, x, y)) return *op;
  ADD_FAILURE() << '"' << text << "\" not drawn at (" << x << ", " << y << ')';
  return {};
}

// Whether wanted appears in texts as one unbroken run.
inline testing::AssertionResult HasRun(const std::vector<TTextAt>& texts, const std::vector<TTextAt>& wanted) {
  for (size_t start = 0; start + wanted.size() <= texts.size(); ++start) {
    if (std::equal(wanted.begin(), wanted.end(), texts.begin() + static_cast<long>(start)))
      return testing::AssertionSuccess();
  }
  testing::AssertionResult failure = testing::AssertionFailure() << "run not drawn; texts were:";
  for (const TTextAt& t : texts) failure << "\n  " << testing::PrintToString(t);
  return failure;
}

// What a mode command does to this window.
inline void ClearForModeChange(TPracticeWindow& window) {
  window.HaveSubstance = false;
  window.IsGas = false;
  window.CalcPending = false;
}

// The focus frames (left, top, right, bottom) inverted an odd number of
// times in log: those it leaves on its surface.
inline std::vector<std::array<int, 4>> FramesLeftOn(const TDrawLog& log) {
  std::vector<std::array<int, 4>> frames;
  for (const TDrawOp& op : OpsOf(log, TDrawOp::FocusRectOp)) {
    std::array<int, 4> frame{op.X, op.Y, op.X2, op.Y2};
    auto found = std::find(frames.begin(), frames.end(), frame);
    if (found == frames.end())
      frames.push_back(frame);
    else
      frames.erase(found);
  }
  return frames;
}

// The frame 3 px outside box.
inline std::array<int, 4> FrameAround(const TRect& box) {
  return {box.left - 3, box.top - 3, box.right + 3, box.bottom + 3};
}

// Presses Tab until item has the keyboard focus; false when it never gets it.
inline bool TabTo(TPracticeWindow& window, int item) {
  for (int presses = 0; presses <= FactorBoxCount && window.FocusedItem() != item; ++presses)
    window.EvKeyDown(VK_TAB, 0);
  return window.FocusedItem() == item;
}

// A point well inside each factor box, by factor code.
inline const TPoint FactorPoints[] = {
    {60, 200},   // MolesToGrams, top left
    {60, 255},   // GramsToMoles, bottom left
    {247, 200},  // MolesToParticles, top middle
    {247, 255},  // ParticlesToMoles, bottom middle
    {435, 200},  // MolesToLiters, top right
    {435, 255},  // LitersToMoles, bottom right
};

// The Manual-mode window with its tiles loaded, on scripted services.
class PracticeTest : public testing::Test {
 protected:
  PracticeTest() { window.SetupWindow(); }

  void Choose(unsigned index) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(501 + static_cast<int>(index)));
    ASSERT_TRUE(window.NewSubstance());
  }

  void Click(int x, int y) { window.EvLButtonUp(0, TPoint{x, y}); }
  void Key(unsigned key, unsigned modKeys = 0) { window.EvKeyDown(key, modKeys); }
  // Position 1 to 4 of the tile row.
  void ClickTile(int position) { Click(180 + 80 * (position - 1) + 32, 72); }
  void ClickFactor(int factor) { Click(FactorPoints[factor].x, FactorPoints[factor].y); }

  // The exercise stage of the chosen substance, with the chart as set by
  // the caller, and a question asking for asked from given.
  void Pose(int asked, int given) {
    window.CalcPending = true;
    window.HaveGiven = true;
    services.RandomNumbers = {asked, given};
    window.Calculate();
    ASSERT_TRUE(window.QuestionActive);
    ASSERT_EQ(window.TargetKind, asked);
    ASSERT_EQ(window.GivenKind, given);
  }

  TDrawLog PaintLog() {
    TRecordingDC dc;
    TRect rect = window.GetClientRect();
    window.Paint(dc, true, rect);
    return dc.Log();
  }

  // The drawings of the window surface opened last.
  const TDrawLog& LastSurface() const { return *services.WindowSurfaces.back(); }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const TMessageRecord& m : services.Messages) captions.push_back(m.Caption);
    return captions;
  }

  TFakeServices services;
  TPracticeWindow window{nullptr};
};

}  // namespace practice_test
