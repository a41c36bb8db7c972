#pragma once

// The seven substances of Manual mode and the elements on their tiles.

#include "calc/SubstanceCatalog.h"

// The elements whose tiles Manual mode shows.
enum TPracticeElement : int { ElementH, ElementC, ElementN, ElementO, ElementNa, ElementS, ElementCl, ElementCa };

// The atomic mass printed on the element's tile, added per click.
double AtomicMass(TPracticeElement element);

// What the element's tile shows, as words: its symbol, its name (English,
// translated where it is said) and the atomic mass as printed on the tile.
struct TElementFace {
  const char* Symbol;
  const char* Name;
  const char* MassText;
};
const TElementFace& ElementFace(TPracticeElement element);

inline constexpr int MaxTiles = 4;

// A substance; its words are English, translated where they are used.
struct TPracticeSubstance {
  const char* Formula;
  float Gfm;
  bool IsGas;
  int TileCount;
  TPracticeElement Tiles[MaxTiles];  // positions 1 to TileCount, left to right
  const char* ParticleUnit;          // drawn with its blanks
  TParticleKind Particles;           // what the chart's particle column is headed
  double ComparisonValue;            // the built weight is right in the same whole-number step
};

inline constexpr unsigned PracticeSubstanceCount = 7;

// Row index (0 to 6) of the catalogue, in the order of the substance choice.
const TPracticeSubstance& PracticeSubstance(unsigned index);
