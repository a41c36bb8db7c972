#pragma once

// Texts that Paint draws and a screen reader reads: those of the Auto-mode
// screens and the chart's labels, which both modes draw.

inline constexpr const char* StartInstruction = "Click on new mass, moles, molecules, or random value.";
inline constexpr const char* GasStartInstruction = "Click on new mass, moles, molecules, volume or random value.";
inline constexpr const char* ChartPendingInstruction = "Click on calculate to find another quantity.";
inline constexpr const char* ChartDoneInstruction =
    "Click on new mass, moles, molecules, or random value for a new quantity.";

inline constexpr const char* MassLabel = "Mass(g) :     ";
inline constexpr const char* MolesLabel = "Moles:         ";
inline constexpr const char* VolumeLabel = "Volume(l) :";
