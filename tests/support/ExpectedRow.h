#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/RecordingDC.h"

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

// The width of text in a font of the given height, measured as the recording
// surface measures it by default.
inline int Width(const std::string& text, int fontHeight) { return TRecordingDC::WidthOf(text, fontHeight); }

// What a row drawn left to right at a running x should show: each text at
// the running x, which then moves past it or stays, and bars from where
// they start to where x has got to.
class TExpectedRow {
 public:
  explicit TExpectedRow(int x) : X(x) {}

  // Text at (x, y); x moves past it.
  TExpectedRow& Move(const std::string& text, int y, int fontHeight) {
    Texts.push_back({text, X, y, fontHeight});
    X += Width(text, fontHeight);
    return *this;
  }
  // Text at (x, y); x stays.
  TExpectedRow& Stay(const std::string& text, int y, int fontHeight) {
    Texts.push_back({text, X, y, fontHeight});
    return *this;
  }
  // x moves by the width of a text that is not drawn.
  TExpectedRow& Skip(const std::string& text, int fontHeight) {
    X += Width(text, fontHeight);
    return *this;
  }
  // A formula, one character at a time, its digits 1 to 4 lowered by drop in
  // a font of digitHeight.
  TExpectedRow& Formula(const std::string& formula, int y, int fontHeight, int drop, int digitHeight) {
    for (char c : formula) {
      const bool digit = c >= '1' && c <= '4';
      Move(std::string(1, c), digit ? y + drop : y, digit ? digitHeight : fontHeight);
    }
    return *this;
  }
  TExpectedRow& BarFrom(int y) {
    BarStart = {X, y};
    return *this;
  }
  TExpectedRow& BarTo(int y, int penWidth) {
    Bars.push_back({BarStart.x, BarStart.y, X, y, penWidth});
    return *this;
  }

  int X;
  std::vector<TTextAt> Texts;
  std::vector<TBar> Bars;

 private:
  TPoint BarStart{0, 0};
};
