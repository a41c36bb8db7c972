#pragma once

#include "calc/ScreenLine.h"
#include "platform/Translation.h"

// Texts and places that Paint draws and a screen reader reads: those of the
// Auto-mode screens, and the substance line and chart, which both modes draw.
// The texts are English, marked for the catalogues; LocalText gives them in
// the student's language.

// "Substance: " and the formula, whose digits 1 to 4 are lowered in the
// small font by SubscriptDrop.
inline constexpr int SubscriptDrop = 13;
// Translators: the formula follows the caption on the same line; the blank at the end belongs to the layout.
inline constexpr TScreenLine SubstanceCaption{ForTranslation("Substance: "), 200, 10, LargeLine + SubscriptDrop};

// The start screen's instruction: what to click, volume only for a gas.
constexpr TScreenLine StartInstruction(bool isGas) {
  return {isGas ?
                // Translators: the start screen's instruction for a gas; the words name the buttons of the
                // control bar. The line must fit the window's width.
                ForTranslation("Click on new mass, moles, molecules, volume or random value.")
                :
                // Translators: the start screen's instruction for a substance that is no gas; the words name
                // the buttons of the control bar. The line must fit the window's width.
                ForTranslation("Click on new mass, moles, molecules, or random value."),
          5, 300, LargeLine};
}

// The start screen's gram formula mass worked out, under the tiles, from x.
inline constexpr int GfmWorkingY = 110;

// The chart: "GFM: ", the gram formula mass and its unit in a row; the
// labels from ChartX along ChartLabelY, the known values under them along
// ChartValueY.
// Translators: the gram formula mass of the substance and its unit follow; the blank at the end belongs to the layout.
inline constexpr TScreenLine GfmCaption{ForTranslation("GFM: "), 175, 45, LargeLine};
// Translators: the unit of the gram formula mass, grams per mole, drawn after its number.
inline constexpr const char* GfmUnit = ForTranslation("g/mol");
inline constexpr int ChartX = 10;
inline constexpr int ChartLabelY = 75;
inline constexpr int ChartValueY = 105;
// Translators: a heading of the chart, its values drawn under it. The blanks at the end belong to the
// layout; the next column moves right as far as a longer heading needs. Past the width of a value like
// "8.88 x 10", letters reaching below the line (g, p, q, y, brackets) touch a value's raised exponent.
inline constexpr const char* MassLabel = ForTranslation("Mass(g) :     ");
// Translators: a heading of the chart, as "Mass(g) :     ": the blanks at the end belong to the layout, and
// past the width of a value like "8.88 x 10" letters reaching below the line touch a raised exponent.
inline constexpr const char* MolesLabel = ForTranslation("Moles:         ");
// Translators: the last heading of the chart, for a gas only, as "Mass(g) :     ": it must fit the window's
// width, and past the width of a value like "8.88 x 10" letters reaching below the line touch a raised
// exponent.
inline constexpr const char* VolumeLabel = ForTranslation("Volume(l) :");

// The Auto-mode chart's instruction, in the small font: what to do next,
// once the chart is complete or while it is not.
constexpr TScreenLine ChartInstruction(bool complete) {
  return {complete ?
                   // Translators: under a complete chart; the words name the buttons of the control bar. The
                   // line must fit the window's width.
                   ForTranslation("Click on new mass, moles, molecules, or random value for a new quantity.")
                   :
                   // Translators: under a chart that lacks a quantity; "calculate" names a button of the
                   // control bar.
                   ForTranslation("Click on calculate to find another quantity."),
          10, 350, SmallLine};
}

// Texts of the conversion fractions in both modes' setups.
// Translators: one mole, a side of a conversion fraction; the blanks at either end belong to the layout.
inline constexpr const char* OneMol = ForTranslation(" 1 mol ");
// Translators: the molar volume of a gas, 22.4 liters, a side of a conversion fraction. The program writes
// the number with the language's decimal separator; the blanks at either end belong to the layout.
inline constexpr const char* MolarVolumeText = ForTranslation(" 22.4 l ");
