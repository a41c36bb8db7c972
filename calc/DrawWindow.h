#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Pen.h"
#include "platform/Translation.h"
#include "platform/Window.h"

// Positions of the element tiles in ElementBitmaps.
enum TElementTile : int { TileH = 0, TileHe, TileC, TileO, TileNa, TileCl, TileS, ElementTileCount };

// What a screen reader calls the client while the program is in Auto mode;
// English, translated where it is used.
// Translators: what a screen reader calls the window's drawing area while the program is in Auto mode.
inline constexpr const char* AutoModeName = ForTranslation("Auto mode");

// The Auto-mode window: the student picks a substance, gives one quantity of
// it and lets the program work out the others, each with its factor-label
// setup drawn. The Manual-mode window derives from it and shares its state,
// fonts, pens, tiles and drawing primitives.
//
// The state is public: the frame clears it on a mode change, and tests set
// and read it directly.
class TDrawWindow : public TWindow {
 public:
  // The title names the window to a screen reader.
  explicit TDrawWindow(TWindow* parent, const char* title = Translated(AutoModeName));
  ~TDrawWindow() override;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;
  bool EvCommandEnable(TCommandEnabler& ce) override;
  // The screen's lines, from the state Paint draws from (AutoAccessible.cpp).
  std::vector<TAccessibleItem> GetAccessibleItems() const override;

  // Quantity entry.
  virtual void NewMass();
  virtual void NewMoles();
  virtual void NewMolecules();
  // Finds one missing quantity and draws its setup.
  virtual void Calculate();
  // Draws the chart and decides whether it is complete.
  virtual void DrawChart(TDC& dc);
  virtual void NewVolume();
  // Runs the substance choice; true once a substance has been set up.
  virtual bool NewSubstance();

  void CmRandomValue();

  void CeCalculate(TCommandEnabler& ce);
  void CeNewMoles(TCommandEnabler& ce);
  void CeNewMass(TCommandEnabler& ce);
  void CeRandomValue(TCommandEnabler& ce);
  void CeNewMolecules(TCommandEnabler& ce);
  void CeNewVolume(TCommandEnabler& ce);

  // Number display: MantissaText from NumberText; true when NumberText has
  // an exponent part.
  bool SplitMantissa();
  // The exponent text of NumberText into MantissaText.
  void BuildExponentText();

  // Drawing primitives at a running pen position whose x they advance.
  void DrawNumber(int& x, int y, float value, TDC& dc);
  void DrawFormula(int& x, int y, TDC& dc);
  void DrawFormulaLarge(int& x, int y, TDC& dc);

  // The twelve conversion setups, drawn through a window surface.
  void SetupMassToMoles();
  void SetupMassToParticles();
  void SetupMassToVolume();
  void SetupMolesToMass();
  void SetupMolesToParticles();
  void SetupMolesToVolume();
  void SetupParticlesToMass();
  void SetupParticlesToMoles();
  void SetupParticlesToVolume();
  void SetupVolumeToMass();
  void SetupVolumeToMoles();
  void SetupVolumeToParticles();

  // State. A quantity is known exactly when it is non-zero.
  bool HaveSubstance = false;
  bool IsGas = false;
  float Gfm = 0;
  float Mass = 0;
  float Moles = 0;
  float Volume = 0;
  float Particles = 0;
  bool CalcPending = false;
  std::array<std::unique_ptr<TBitmap>, ElementTileCount> ElementBitmaps;
  unsigned SubstanceIndex = 0;
  char NumberText[30] = {};
  char MantissaText[255] = {};
  TFont LargeFont;
  TFont SmallFont;
  TPen ThickPen;
  TPen ThinPen;
  char Formula[11] = {};
  // What was drawn outside Paint and is still on the window, as a reader
  // says it: each conversion setup in Auto mode, each piece added to the
  // setup row in Manual mode. A repaint that erases takes it all off.
  std::vector<std::string> DrawnSetups;

 protected:
  // Pieces both modes' screens share, in the student's language.
  // "Substance: " and the formula, its digits 1 to 4 lowered, in LargeFont.
  void DrawSubstanceLine(TDC& dc);
  // "GFM: ", the number text of Gfm and "g/mol" at y 45, LargeFont, in the
  // text colour the caller has set.
  void DrawGfmRow(TDC& dc);
  // The chart's label row at y 75 in magenta, with the given particle label
  // (English, drawn in the language like the others).
  void DrawChartLabels(TDC& dc, const char* particleLabel);
  // The chart's value row at y 105 in red: the known quantities under their
  // labels, very large and very small ones split with a raised exponent.
  void DrawChartValues(TDC& dc);
};
