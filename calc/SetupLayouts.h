#pragma once

#include "calc/DrawWindow.h"
#include "calc/QuantityKind.h"
#include "calc/ScreenTexts.h"

// How a conversion setup is laid out. Every setup reads, left to right: the
// given quantity over 1, a sign and a conversion fraction (twice for some),
// " = " and the new quantity, each quantity followed by its unit and the
// formula. The row starts at SetupLeft; numerators stand at y 250.
inline constexpr int SetupLeft = 5;
inline constexpr int NumeratorY = 250;
// The band a reader finds the setup in: from the numerators' raised
// exponents to below the denominators.
inline constexpr int SetupTop = 240;
inline constexpr int SetupHeight = 70;

// Avogadro's number as its fraction shows it, split: 6.020 x 10, 23 raised.
// A number, not a text to translate: only its decimal point follows the language.
inline constexpr const char* AvogadroText = " 6.020E+23";
// The unit after a mass, and after the gram formula mass drawn as a number.
// Translators: grams, the unit after a mass in the setups; the blanks at either end belong to the layout.
inline constexpr const char* GramUnit = ForTranslation(" g ");

// A text and the y it is drawn at.
struct TPlacedText {
  const char* Text;
  int Y;
};

// What a conversion fraction shows beside its OneMol.
enum class TFactorText {
  Avogadro,     // 6.020 x 10 with a raised 23, and the particle word
  MolarVolume,  // MolarVolumeText
  GfmNumber,    // the gram formula mass as a number, then GramUnit
  GfmText,      // the gram formula mass as "<number>  g"
};

struct TFraction {
  int MolY;  // y of OneMol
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
  const char* KnownUnit;  // English; nullptr: the particle word
  void (TDrawWindow::*DrawFormula)(int& x, int y, TDC& dc);
  int ResultY;  // of " = " and the new quantity
  TQuantityKind New;
  const char* NewUnit;  // English; nullptr: the particle word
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
