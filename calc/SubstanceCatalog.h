#pragma once

#include <array>

#include "calc/DrawWindow.h"

// What a substance's particles are called.
enum class TParticleKind { Molecules, Atoms, FormulaUnits };

// One substance of the Auto-mode catalogue.
struct TAutoSubstance {
  const char* Formula;
  bool IsGas;
  TParticleKind Particles;
  int TileCount;
  std::array<TElementTile, 3> Tiles;  // left to right
  const char* GfmWorking;             // the gram formula mass worked out
  int GfmWorkingX;
  float Gfm;                          // g/mol
};

inline constexpr unsigned AutoSubstanceCount = 7;

// The row of index, 0 to 6: the order of the substance choice.
const TAutoSubstance& AutoSubstance(unsigned index);
