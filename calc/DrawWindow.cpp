#include "calc/DrawWindow.h"

#include <cstring>

#include "calc/Announcements.h"
#include "calc/CommandIds.h"
#include "calc/ScreenLine.h"
#include "calc/ScreenTexts.h"
#include "calc/SubstanceCatalog.h"
#include "dialogs/CompoundDialog.h"
#include "dialogs/IndexChecks.h"

namespace {

// Face, height, width, escapement, orientation, weight 400, pitch and
// family, not italic, underlined or struck out, the default character set.
TFont HelveFont(int height) { return TFont("HELVE", height, 0, 0, 0, 400, 0, 0, 0, 0, 1, 0, 0, 0); }

// In the order of ElementBitmaps.
constexpr const char* TileNames[ElementTileCount] = {"HBIT", "HEBIT", "CBIT", "OBIT", "NABIT", "CLBIT", "SBIT"};

const TResponseTable<TDrawWindow>& Responses() {
  static const TResponseTable<TDrawWindow> table(
      {
          {CM_NEWMOLES, &TDrawWindow::NewMoles},
          {CM_NEWMASS, &TDrawWindow::NewMass},
          {CM_RANDOMVALUE, &TDrawWindow::CmRandomValue},
          {CM_NEWMOLECULES, &TDrawWindow::NewMolecules},
          {CM_NEWVOLUME, &TDrawWindow::NewVolume},
          {CM_CALCULATE, &TDrawWindow::Calculate},
      },
      {
          {CM_CALCULATE, &TDrawWindow::CeCalculate},
          {CM_NEWMOLES, &TDrawWindow::CeNewMoles},
          {CM_NEWMASS, &TDrawWindow::CeNewMass},
          {CM_RANDOMVALUE, &TDrawWindow::CeRandomValue},
          {CM_NEWMOLECULES, &TDrawWindow::CeNewMolecules},
          {CM_NEWVOLUME, &TDrawWindow::CeNewVolume},
      });
  return table;
}

}  // namespace

TDrawWindow::TDrawWindow(TWindow* parent, const char* title)
    : TWindow(parent, title), LargeFont(HelveFont(LargeLine)), SmallFont(HelveFont(SmallLine)),
      ThickPen(TColor::Black, 3), ThinPen(TColor::Black, 1) {}

TDrawWindow::~TDrawWindow() = default;

void TDrawWindow::SetupWindow() {
  TWindow::SetupWindow();
  for (int tile = 0; tile < ElementTileCount; ++tile) ElementBitmaps[tile] = std::make_unique<TBitmap>(TileNames[tile]);
}

bool TDrawWindow::NewSubstance() {
  int checks[SubstanceCount];
  // The current substance is preselected, so OK alone keeps it.
  IndexToChecks(checks, &SubstanceIndex);
  TCompoundDialog dialog(this, "AUTO", checks);
  if (dialog.Execute() == static_cast<int>(IDCANCEL)) return false;
  ChecksToIndex(checks, &SubstanceIndex);

  const TAutoSubstance& substance = AutoSubstance(SubstanceIndex);
  std::memset(Formula, 0, sizeof Formula);
  std::strncpy(Formula, substance.Formula, sizeof Formula - 1);
  IsGas = substance.IsGas;
  // The start screen sets it as well; setting it here too means that no
  // calculation can see the previous substance's value.
  Gfm = substance.Gfm;
  Mass = 0;
  Moles = 0;
  Particles = 0;
  Volume = 0;
  HaveSubstance = true;
  CalcPending = false;
  Announce(NewSubstanceAnnouncement(*this, {StartInstruction(IsGas).Text}));
  return true;
}

bool TDrawWindow::EvCommand(unsigned id) { return Responses().Dispatch(*this, id) || TWindow::EvCommand(id); }

bool TDrawWindow::HasCommand(unsigned id) const { return Responses().Has(id) || TWindow::HasCommand(id); }

bool TDrawWindow::EvCommandEnable(TCommandEnabler& ce) {
  return Responses().DispatchEnable(*this, ce) || TWindow::EvCommandEnable(ce);
}
