#include "practice/PracticeWindow.h"

#include <cstring>

#include "calc/Announcements.h"
#include "dialogs/CompoundDialog.h"
#include "platform/Services.h"
#include "practice/FactorExercise.h"
#include "practice/GfmBuilder.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeText.h"

TPracticeWindow::TPracticeWindow(TWindow* parent) : TDrawWindow(parent, Translated(ManualModeName)) {}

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
  bool chosen = dialog.Execute() != IDCANCEL;
  SetFocus();
  if (!chosen) return false;
  ChecksToIndex(checks, &SubstanceIndex);
  DropFocus();

  const TPracticeSubstance& substance = PracticeSubstance(SubstanceIndex);
  std::memset(Formula, 0, sizeof Formula);
  std::memcpy(Formula, substance.Formula, std::strlen(substance.Formula));
  Gfm = substance.Gfm;
  IsGas = substance.IsGas;
  LayOutFactorBoxes();

  HaveSubstance = true;
  QuestionActive = false;
  CalcPending = false;
  HaveGiven = false;
  Mass = Moles = Particles = Volume = 0;
  CurrentMoles = 0;
  CurrentWeight = 0;
  for (int& clicks : TileClicks) clicks = 0;
  Announce(NewSubstanceAnnouncement(*this, {BuilderTask.Text, BuilderInstruction.Text}));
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

void TPracticeWindow::EvKeyDown(unsigned key, unsigned modKeys) {
  std::vector<TPracticeItem> items = PracticeItems(*this);
  int focused = FocusedItem();
  if (key == VK_SPACE || key == VK_RETURN) {
    if (modKeys == 0 && focused >= 0) EvLButtonUp(0, CentreOf(items[focused].Box));
    return;
  }
  std::optional<int> target = FocusTarget(key, modKeys, focused, BoxesOf(items));
  if (!target) return;
  FocusIndex = *target;
  FocusFrame.MoveTo(*this, items[FocusIndex].Box);
}

int TPracticeWindow::FocusedItem() const {
  // A mode command leaves a screen without items behind the focus.
  return FocusIndex < static_cast<int>(PracticeItems(*this).size()) ? FocusIndex : -1;
}

int TPracticeWindow::MessageBox(const char* text, const char* caption, unsigned type) {
  int answer = Services().MessageBox(this, text, caption, type);
  SetFocus();
  return answer;
}

void TPracticeWindow::DropFocus() {
  FocusIndex = -1;
  FocusFrame.MoveTo(*this, std::nullopt);
}
