#pragma once

// Command identifiers, grouped by where they come from.
// Menu commands:
inline constexpr unsigned CM_NEWSUBSTANCE = 101;
inline constexpr unsigned CM_AUTO = 102;
inline constexpr unsigned CM_MANUAL = 103;
inline constexpr unsigned CM_RANDOMVALUE = 104;
inline constexpr unsigned CM_ZOOMIN = 105;
inline constexpr unsigned CM_ZOOMOUT = 106;
inline constexpr unsigned CM_ACTUALSIZE = 107;
inline constexpr unsigned CM_FITTOWINDOW = 108;
inline constexpr unsigned CM_HIGHCONTRAST = 109;
inline constexpr unsigned CM_COPYPICTURE = 110;
inline constexpr unsigned CM_PRINT = 111;
// Control-bar buttons:
inline constexpr unsigned CM_NEWMOLES = 201;
inline constexpr unsigned CM_NEWMASS = 202;
inline constexpr unsigned CM_NEWMOLECULES = 203;
inline constexpr unsigned CM_NEWVOLUME = 204;
inline constexpr unsigned CM_CALCULATE = 205;
// Help:
inline constexpr unsigned CM_HELPINDEX = 901;
inline constexpr unsigned CM_HELPUSING = 902;
