#pragma once

#include "calc/DrawWindow.h"
#include "calc/QuantityKind.h"

// How a conversion setup is laid out. Every setup reads, left to right: the
// given quantity over 1, a sign and a conversion fraction (twice for some),
// " = " and the new quantity, each quantity followed by its unit and the
// formula. Numerators stand at y 250.
inline constexpr int NumeratorY = 250;

// A text and the y it is drawn at.
struct TPlacedText {
  const char* Text;
  int Y;
};

// What a conversion fraction shows beside its " 1 mol ".
enum class TFactorText {
  Avogadro,     // 6.020 x 10 with a raised 23, and the particle word
  MolarVolume,  // " 22.4 l "
  GfmNumber,    // the gram formula mass as a number, then " g "
  GfmText,      // the gram formula mass as "<number>  g"
};

struct TFraction {
  int MolY;  // y of " 1 mol "
  TFactorText Factor;
  int FactorY;
};

// The conversion fractions, by what stands over what.
inline constexpr TFraction MolOverParticles{NumeratorY, TFactorText::Avogadro, 280};
inline constexpr TFraction ParticlesOverMol{280, TFactorText::Avogadro, NumeratorY};
inline constexpr TFraction MolOverVolume{NumeratorY, TFactorText::MolarVolume, 280};
inline constexpr TFraction VolumeOverMol{280, TFactorText::MolarVolume, NumeratorY};
inline constexpr TFraction MassOverMolNumber{280, TFactorText::GfmNumber, NumeratorY};
inline constexpr TFraction MassOverMolText{285, TFactorText::GfmText, NumeratorY};
inline constexpr TFraction MolOverMassText(int gramsY) { return {NumeratorY, TFactorText::GfmText, gramsY}; }

struct TSetupLayout {
  TFont TDrawWindow::*Font;  // nullptr: the surface's own font
  TPen TDrawWindow::*Pen;    // nullptr: the surface's own pen
  int BarY;
  TPlacedText One;  // the 1 under the given quantity
  TQuantityKind Known;
  const char* KnownUnit;  // nullptr: the particle word
  void (TDrawWindow::*DrawFormula)(int& x, int y, TDC& dc);
  int ResultY;  // of " = " and the new quantity
  TQuantityKind New;
  const char* NewUnit;  // nullptr: the particle word
  TPlacedText FirstSign;
  TFraction First;
  TPlacedText SecondSign;  // Text nullptr: there is one fraction only
  TFraction Second;
};

enum class TSetupKind {
  MassToMoles,
  MassToParticles,
  MassToVolume,
  MolesToMass,
  MolesToParticles,
  MolesToVolume,
  ParticlesToMass,
  ParticlesToMoles,
  ParticlesToVolume,
  VolumeToMass,
  VolumeToMoles,
  VolumeToParticles,
};

const TSetupLayout& SetupLayout(TSetupKind kind);
