/*
 * Translates the colours the program draws with into the ones shown, using one fixed role table,
 * and measures the contrast between two colours. The default palette bypasses the table in Map.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace {

// The background must stay the first row, because Background() takes the front entry.
constexpr TColorRole RoleTable[] = {
    {"background", TColor::White, TColor::White, false},
    {"text, lines and box edges", TColor::Black, TColor::Black, true},
    {"factor texts", TColor{0, 255, 0}, TColor{0x00, 0x64, 0x00}, true},
    {"chart labels", TColor{255, 0, 255}, TColor{0x8B, 0x00, 0x8B}, true},
    {"values and instructions", TColor{255, 0, 0}, TColor{0xB0, 0x00, 0x00}, true},
    {"formula mass and chart instructions", TColor{0, 0, 255}, TColor{0x00, 0x00, 0xFF}, true},
};

double Linear(int channel) {
  double c = channel / 255.0;
  // Channels up to 10 (10 / 255 is about 0.039) take the straight segment, higher ones the power
  // curve.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColor color) {
  return 0.2126 * Linear(color.Red()) + 0.7152 * Linear(color.Green()) + 0.0722 * Linear(color.Blue());
}

}  // namespace

const TPalette& TPalette::Default() {
  static constexpr TPalette palette(false);
  return palette;
}

const TPalette& TPalette::HighContrast() {
  static constexpr TPalette palette(true);
  return palette;
}

std::span<const TColorRole> TPalette::Roles() { return RoleTable; }

TColor TPalette::Map(TColor specified) const {
  if (!High) return specified;
  for (const TColorRole& role : RoleTable) {
    if (role.Specified == specified) return role.HighContrast;
  }
  return specified;
}

TColor TPalette::FocusFrame() const { return TColor(~Background().Value()); }

double ContrastRatio(TColor a, TColor b) {
  double la = Luminance(a);
  double lb = Luminance(b);
  // The lighter colour goes on top, so argument order does not matter; black and white give 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
