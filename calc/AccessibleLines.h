#pragma once

#include <string>
#include <vector>

#include "calc/ScreenLine.h"
#include "platform/Accessible.h"

class TDrawWindow;
class TWindow;

// Lines of the screens as a reader finds them.

// A line of text drawn from (x, top), height tall. Its width in the
// window's fonts is known only while painting, so it reaches to the
// window's right edge.
TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height);
// A screen line with its own text, and one drawn in pieces, said as name.
TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line);
TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line, std::string name);

// A conversion fraction, 1 mol over the other side or the other side over
// 1 mol, as a reader says it: "1 mol over 18 g", "22.4 l over 1 mol".
std::string SpokenMolFraction(bool molOver, const std::string& other);

// What both modes' screens share.
// "Substance: H2O".
TAccessibleItem SubstanceLine(const TDrawWindow& window);
// The chart's "GFM: 18 g/mol".
TAccessibleItem GfmLine(const TDrawWindow& window);
// The chart's columns, a line each with label and value: "Mass(g): 36",
// "Moles: not known"; the volume for a gas only.
void AddChartLines(std::vector<TAccessibleItem>& items, const TDrawWindow& window, const char* particleLabel);
