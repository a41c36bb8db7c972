#pragma once

#include <string>
#include <vector>

#include "platform/Accessible.h"

class TDrawWindow;
class TWindow;

// Lines of the screens as a reader finds them. Heights of the window's fonts:
inline constexpr int LargeLine = 30;
inline constexpr int SmallLine = 20;

// A line of text drawn from (x, top), height tall. Its width in the
// window's fonts is known only while painting, so it reaches to the
// window's right edge.
TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height);

// What both modes' screens share.
// "Substance: H2O".
TAccessibleItem SubstanceLine(const TDrawWindow& window);
// The chart's "GFM: 18 g/mol".
TAccessibleItem GfmLine(const TDrawWindow& window);
// The chart's columns, a line each with label and value: "Mass(g): 36",
// "Moles: not known"; the volume for a gas only.
void AddChartLines(std::vector<TAccessibleItem>& items, const TDrawWindow& window, const char* particleLabel);
