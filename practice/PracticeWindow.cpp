#include "practice/PracticeWindow.h"

#include <cstring>

#include "dialogs/CompoundDialog.h"
#include "practice/FactorExercise.h"
#include "practice/GfmBuilder.h"
#include "practice/PracticeCatalog.h"

TPracticeWindow::TPracticeWindow(TWindow* parent) : TDrawWindow(parent) {}

TPracticeWindow::~TPracticeWindow() = default;

void TPracticeWindow::SetupWindow() {
  TDrawWindow::SetupWindow();
  CalciumBitmap = std::make_unique<TBitmap>("CABIT");
  NitrogenBitmap = std::make_unique<TBitmap>("NBIT");
}

bool TPracticeWindow::NewSubstance() {
  int checks[SubstanceCount];
  // The choice opens on the substance worked last, so repeating it takes one OK.
  IndexToChecks(checks, &SubstanceIndex);
  TCompoundDialog dialog(this, "MANUAL", checks);
  if (dialog.Execute() == IDCANCEL) return false;
  ChecksToIndex(checks, &SubstanceIndex);

  const TPracticeSubstance& substance = PracticeSubstance(SubstanceIndex);
  std::memset(Formula, 0, sizeof Formula);
  std::memcpy(Formula, substance.Formula, std::strlen(substance.Formula));
  Gfm = substance.Gfm;
  IsGas = substance.IsGas;

  HaveSubstance = true;
  QuestionActive = false;
  CalcPending = false;
  HaveGiven = false;
  Mass = Moles = Particles = Volume = 0;
  CurrentMoles = 0;
  CurrentWeight = 0;
  for (int& clicks : TileClicks) clicks = 0;
  return true;
}

// This window answers only left-button clicks: commands skip TDrawWindow's
// table, so the Auto-mode commands have no handler while it is the client.
bool TPracticeWindow::EvCommand(unsigned id) { return TWindow::EvCommand(id); }

bool TPracticeWindow::HasCommand(unsigned id) const { return TWindow::HasCommand(id); }

bool TPracticeWindow::EvCommandEnable(TCommandEnabler& ce) { return TWindow::EvCommandEnable(ce); }

void TPracticeWindow::EvLButtonUp(unsigned, const TPoint& point) {
  // While the start prompt shows (after a mode command) the old substance's
  // tiles and boxes are off the screen: clicks must not reach them.
  if (!HaveSubstance) return;
  if (CalcPending)
    PickFactor(*this, point);
  else
    ClickTile(*this, point);
}
