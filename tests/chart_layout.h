#pragma once

#include "calc/QuantityKind.h"
#include "tests/support/ExpectedRow.h"

// Where the chart of either mode puts its value columns: mass at x 10, each
// next column after the heading before it, and volume after the width of
// the molecules heading whatever heading the particles have.
inline int ChartColumn(TQuantityKind kind) {
  const char* const headingsBefore[] = {"Mass(g) :     ", "Moles:         ", "Molecules:          "};
  int x = 10;
  for (int k = 0; k < kind; ++k) x += Width(headingsBefore[k], 30);
  return x;
}
