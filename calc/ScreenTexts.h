#pragma once

#include "calc/ScreenLine.h"

// Texts and places that Paint draws and a screen reader reads: those of the
// Auto-mode screens, and the substance line and chart, which both modes draw.

// "Substance: " and the formula, whose digits 1 to 4 are lowered in the
// small font by SubscriptDrop.
inline constexpr int SubscriptDrop = 13;
inline constexpr TScreenLine SubstanceCaption{"Substance: ", 200, 10, LargeLine + SubscriptDrop};

// The start screen's instruction: what to click, volume only for a gas.
constexpr TScreenLine StartInstruction(bool isGas) {
  return {isGas ? "Click on new mass, moles, molecules, volume or random value."
                : "Click on new mass, moles, molecules, or random value.",
          5, 300, LargeLine};
}

// The start screen's gram formula mass worked out, under the tiles, from x.
constexpr TScreenLine GfmWorkingLine(const char* working, int x) { return {working, x, 110, LargeLine}; }

// The chart: "GFM: ", the gram formula mass and its unit in a row; the
// labels from ChartX along ChartLabelY, the known values under them along
// ChartValueY.
inline constexpr TScreenLine GfmCaption{"GFM: ", 175, 45, LargeLine};
inline constexpr const char* GfmUnit = "g/mol";
inline constexpr int ChartX = 10;
inline constexpr int ChartLabelY = 75;
inline constexpr int ChartValueY = 105;
inline constexpr const char* MassLabel = "Mass(g) :     ";
inline constexpr const char* MolesLabel = "Moles:         ";
inline constexpr const char* VolumeLabel = "Volume(l) :";

// The Auto-mode chart's instruction, in the small font: what to do next,
// once the chart is complete or while it is not.
constexpr TScreenLine ChartInstruction(bool complete) {
  return {complete ? "Click on new mass, moles, molecules, or random value for a new quantity."
                   : "Click on calculate to find another quantity.",
          10, 350, SmallLine};
}

// Texts of the conversion fractions in both modes' setups.
inline constexpr const char* OneMol = " 1 mol ";
inline constexpr const char* MolarVolumeText = " 22.4 l ";
