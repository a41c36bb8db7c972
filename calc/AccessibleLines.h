#pragma once

#include <string>
#include <vector>

#include "calc/QuantityKind.h"
#include "calc/ScreenLine.h"
#include "platform/Accessible.h"

class TDrawWindow;
class TWindow;

// Lines of the screens as a reader finds them.

// A line of text drawn from (x, top), height tall. Its width in the
// window's fonts is known only while painting, so it reaches to the
// window's right edge.
TAccessibleItem TextLine(const TWindow& window, std::string name, int x, int top, int height);
// A screen line with its own text, said as a phrase in the language, and
// one drawn in pieces, said as name.
TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line);
TAccessibleItem TextLine(const TWindow& window, const TScreenLine& line, std::string name);

// A conversion fraction, 1 mol over the other side or the other side over
// 1 mol, as a reader says it: "1 mol over 18 grams", "22.4 liters over 1 mol".
// other is said already, in the language.
std::string SpokenMolFraction(bool molOver, const std::string& other);

// What both modes' screens share. Orca leaves out a line of fewer than
// three words when it reads a screen, so each says what it is.
// "Substance: H 2 O"; a lone element "Substance: the element S".
std::string SpokenSubstance(const TDrawWindow& window);
TAccessibleItem SubstanceLine(const TDrawWindow& window);
// The chart's "Gram formula mass: 18 grams per mole".
TAccessibleItem GfmLine(const TDrawWindow& window);
// The chart's entry of kind: "Mass: 36 grams", "Molecules: 1.2 times 10 to
// the 24" (under the particle column's label, English, as DrawChartLabels
// takes it).
std::string SpokenChartEntry(const TDrawWindow& window, TQuantityKind kind, const char* particleLabel);
// A line for each known entry of the chart, in its columns' order.
void AddChartLines(std::vector<TAccessibleItem>& items, const TDrawWindow& window, const char* particleLabel);
