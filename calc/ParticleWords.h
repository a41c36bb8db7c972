#pragma once

#include <string>

#include "calc/SubstanceCatalog.h"

// The heading of the chart's particle column, English, with the blanks of
// the layout: DrawChartLabels shows it in the student's language.
const char* ParticleChartLabel(TParticleKind kind);

// The word for a substance's particles in each place a setup draws it, in
// the student's language; the blanks belong to the layout.
struct TParticleWords {
  std::string KnownUnit;    // " Molecules ": after a given particle count
  std::string Denominator;  // " Molecules": under Avogadro's number
  std::string Numerator;    // "Molecules": beside Avogadro's number over 1 mol
  std::string NewUnit;      // "Molecules ": after a calculated particle count
};

TParticleWords ParticleWords(TParticleKind kind);
