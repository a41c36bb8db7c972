#pragma once

#include <span>

#include "Color.h"

// The colours of the client windows by role. The program draws in the
// colours it is specified with; a palette gives each of them the colour it
// is shown in. The default palette shows them as they are; the high-contrast
// one keeps each hue but gives every text at least 7:1 against its
// background and every line, edge and the focus frame at least 3:1.
struct TColorRole {
  const char* Name;
  TColor Specified;     // as the program draws it
  TColor HighContrast;  // as the high-contrast palette shows it
  bool IsText;          // text (7:1) rather than a line or edge (3:1)
};

class TPalette {
 public:
  static const TPalette& Default();
  static const TPalette& HighContrast();
  static const TPalette& For(bool highContrast) { return highContrast ? HighContrast() : Default(); }

  // Every role, the background first.
  static std::span<const TColorRole> Roles();

  bool IsHighContrast() const { return High; }
  // The colour a specified one is shown in; a colour of no role stays.
  TColor Map(TColor specified) const;
  TColor Of(const TColorRole& role) const { return High ? role.HighContrast : role.Specified; }
  TColor Background() const { return Of(Roles().front()); }
  // The focus frame inverts what is below it: on the background, this.
  TColor FocusFrame() const;

 private:
  explicit constexpr TPalette(bool high) : High(high) {}
  bool High;
};

// WCAG 2.1's contrast ratio of two colours, from 1 to 21.
double ContrastRatio(TColor a, TColor b);
