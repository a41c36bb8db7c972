#pragma once

#include <array>

class TDC;
class TDrawWindow;

// Where the chart's four columns start along a row, in the order of
// TQuantityKind. Each column follows the one before by its heading's width:
// in English the blanks padded into the headings space them. Where a
// language's heading or the widest value a column holds needs more room,
// the next column starts a blank after the wider of the two instead.
using TChartColumns = std::array<int, 4>;

// Both measure in the window's fonts and leave LargeFont selected.
// The label row, after the headings drawn in it (particleLabel English).
TChartColumns ChartLabelColumns(TDrawWindow& window, TDC& dc, const char* particleLabel);
// The value row, whose particle column is as wide as the molecules heading
// whatever the substance's particles are called.
TChartColumns ChartValueColumns(TDrawWindow& window, TDC& dc);
