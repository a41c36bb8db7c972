#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/DrawWindow.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordingDC.h"

namespace calc_test {

// Auto-mode substances by their place in the substance choice.
enum : unsigned { H2 = 0, He, H2O, CO2, NaCl, H2SO4, Na2CO3 };

// Font heights: the window's two fonts and a fresh surface's own.
constexpr int Large = 30;
constexpr int Small = 20;
constexpr int SurfaceFont = TRecordingDC::DefaultFontHeight;

// A text as drawn: what, where and in which font height.
struct TTextAt {
  std::string Text;
  int X;
  int Y;
  int FontHeight;
  bool operator==(const TTextAt&) const = default;
};

inline void PrintTo(const TTextAt& t, std::ostream* os) {
  *os << '"' << t.Text << "\" at (" << t.X << ", " << t.Y << ") h" << t.FontHeight;
}

inline std::vector<TTextAt> TextsAt(const TDrawLog& log) {
  std::vector<TTextAt> texts;
  for (const TDrawOp& op : TextsOf(log)) texts.push_back({op.Text, op.X, op.Y, op.FontHeight});
  return texts;
}

// A bar: a line from (X1, Y1) to (X2, Y2) in a pen width.
struct TBar {
  int X1;
  int Y1;
  int X2;
  int Y2;
  int Width;
  bool operator==(const TBar&) const = default;
};

inline void PrintTo(const TBar& b, std::ostream* os) {
  *os << "(" << b.X1 << ", " << b.Y1 << ")-(" << b.X2 << ", " << b.Y2 << ") w" << b.Width;
}

inline std::vector<TBar> BarsOf(const TDrawLog& log) {
  std::vector<TBar> bars;
  for (const TDrawOp& op : OpsOf(log, TDrawOp::LineOp)) bars.push_back({op.X2, op.Y2, op.X, op.Y, op.PenWidth});
  return bars;
}

// The Auto-mode window with its tiles loaded, on scripted services.
class CalcTest : public testing::Test {
 protected:
  CalcTest() { window.SetupWindow(); }

  void Choose(unsigned index) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(501 + static_cast<int>(index)));
    ASSERT_TRUE(window.NewSubstance());
  }

  // Answers the next Enter Value dialog with text.
  void Type(const std::string& text) { services.DialogAnswers.push_back(TDialogAnswer::Type(text)); }

  TDrawLog PaintLog() {
    TRecordingDC dc;
    TRect rect = window.GetClientRect();
    window.Paint(dc, true, rect);
    return dc.Log();
  }

  TFakeServices services;
  TDrawWindow window{nullptr};
};

}  // namespace calc_test
