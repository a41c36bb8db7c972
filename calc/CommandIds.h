#pragma once

// Command identifiers, grouped by where they come from.
// Menu commands:
inline constexpr unsigned CM_NEWSUBSTANCE = 101;
inline constexpr unsigned CM_AUTO = 102;
inline constexpr unsigned CM_MANUAL = 103;
inline constexpr unsigned CM_RANDOMVALUE = 104;
// Control-bar buttons:
inline constexpr unsigned CM_NEWMOLES = 201;
inline constexpr unsigned CM_NEWMASS = 202;
inline constexpr unsigned CM_NEWMOLECULES = 203;
inline constexpr unsigned CM_NEWVOLUME = 204;
inline constexpr unsigned CM_CALCULATE = 205;
// Help:
inline constexpr unsigned CM_HELPINDEX = 901;
inline constexpr unsigned CM_HELPUSING = 902;
