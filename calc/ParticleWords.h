#pragma once

#include "calc/SubstanceCatalog.h"

// The word for a substance's particles in each place it is drawn; the
// blanks belong to the layout.
struct TParticleWords {
  const char* ChartLabel;   // heading of the chart's particle column
  const char* KnownUnit;    // after a given particle count
  const char* Denominator;  // under Avogadro's number
  const char* Numerator;    // beside Avogadro's number over 1 mol
  const char* NewUnit;      // after a calculated particle count
};

const TParticleWords& ParticleWords(TParticleKind kind);
