#pragma once

#include <string>

#include "Geometry.h"

// One piece of a window as a screen reader finds it: a line of text the
// window shows, or a thing to act on. Windows that paint themselves build
// their pieces from the state they paint from (TWindow::GetAccessibleItems).
struct TAccessibleItem {
  enum TRole { StaticText, Button };

  TRole Role = StaticText;
  std::string Name;  // what a reader says: "Substance: H2O", "32.1 grams over 1 mol"
  TRect Bounds;      // in client coordinates
  bool Focused = false;  // has the window's keyboard focus
};
