#pragma once

#include "calc/QuantityKind.h"
#include "practice/FactorCode.h"

// The conversion factors: each one turns moles into another quantity or
// that quantity back into moles.

inline constexpr double Avogadro = 6.023e23;  // particles per mole
inline constexpr long double InverseAvogadro = 1.0L / Avogadro;
inline constexpr double MolarVolume = 22.4;  // liters per mole of a gas
inline constexpr long double InverseMolarVolume = 1.0L / MolarVolume;

struct TFactorInfo {
  TQuantityKind Other;  // the quantity on the side that is not moles
  bool IntoMoles;       // moles is the numerator: the factor ends in moles
};

// For the six factors, not RouteEnd.
const TFactorInfo& FactorInfo(int factor);

// What a factor shows of its other quantity beside " 1 mol ", as a float:
// the gram formula mass, Avogadro's number or the molar volume.
float AmountPerMole(TQuantityKind kind, float gfm);

// The quantity the factor's answer fills: the other side's, or moles.
TQuantityKind ResultKind(int factor);

// The factors that answer a question, in order, ending with RouteEnd. Every
// route passes through moles.
const int (&RouteFor(int asked, int given))[3];
