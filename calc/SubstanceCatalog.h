#pragma once

#include <array>
#include <string>

#include "calc/DrawWindow.h"

// What a substance's particles are called.
enum class TParticleKind { Molecules, Atoms, FormulaUnits };
inline constexpr int ParticleKindCount = 3;

// One substance of the Auto-mode catalogue.
struct TAutoSubstance {
  const char* Formula;
  bool IsGas;
  TParticleKind Particles;
  int TileCount;
  std::array<TElementTile, 3> Tiles;  // left to right
  const char* GfmCaption;             // the working's words, English, "{1}" the sum
  const char* GfmSum;                 // the gram formula mass worked out: "2(1.008) + 16.00 = 18.02"
  int GfmWorkingX;
  float Gfm;                          // g/mol
};

inline constexpr unsigned AutoSubstanceCount = 7;

// The row of index, 0 to 6: the order of the substance choice.
const TAutoSubstance& AutoSubstance(unsigned index);

// The start screen's line of the gram formula mass worked out, in the
// student's language: "Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol".
std::string GfmWorking(const TAutoSubstance& substance);
