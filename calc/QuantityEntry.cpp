#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc/AccessibleLines.h"
#include "calc/Announcements.h"
#include "calc/DrawWindow.h"
#include "calc/EntryLimits.h"
#include "calc/ParticleWords.h"
#include "calc/Quantities.h"
#include "calc/SigFigs.h"
#include "calc/SubstanceCatalog.h"
#include "dialogs/InputDialog.h"
#include "platform/LocalNumbers.h"
#include "platform/Services.h"
#include "platform/Translation.h"

namespace {

// Values beyond the float range become infinite rather than undefined.
float NarrowToFloat(double value) {
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(value);
}

// Starts a chart with one given quantity: the others are unknown again.
void StartChart(TDrawWindow& window, TQuantityKind kind, float value) {
  for (TQuantityKind other : AllQuantityKinds) QuantityOf(window, other) = 0;
  QuantityOf(window, kind) = RoundToSigFigs(value, 3);
  window.CalcPending = true;
  window.Invalidate(true);
}

// Asks for a value until the student gives an acceptable one or cancels.
void EnterQuantity(TDrawWindow& window, TQuantityKind kind) {
  for (;;) {
    char valueText[ValueTextSize];
    std::memset(valueText, 0, sizeof valueText);
    TInputDialog dialog(&window, valueText);
    if (dialog.Execute() == static_cast<int>(IDCANCEL)) return;
    // A decimal comma where the language writes one; the point is read too.
    const float value = NarrowToFloat(std::strtod(ReadableDecimals(valueText).c_str(), nullptr));
    // Translators: the caption of the message boxes that refuse a value typed.
    const char* caption = Translated("Warning");
    if (value == 0) {
      // Translators: a message box's text, when what was typed is no number, or zero.
      Services().MessageBox(&window, Translated("You must enter a number !!"), caption, MB_ICONEXCLAMATION);
      continue;
    }
    if (!IsAcceptedEntry(kind, value)) {
      Services().MessageBox(&window, EntryRangeWarning(kind).c_str(), caption, MB_ICONEXCLAMATION);
      continue;
    }
    StartChart(window, kind, value);
    return;
  }
}

// A new value may be given on the start screen or after a complete chart.
bool TakesNewValue(const TDrawWindow& window) { return window.HaveSubstance && !window.CalcPending; }

}  // namespace

void TDrawWindow::NewMass() { EnterQuantity(*this, KindMass); }

void TDrawWindow::NewMoles() { EnterQuantity(*this, KindMoles); }

void TDrawWindow::NewMolecules() { EnterQuantity(*this, KindParticles); }

void TDrawWindow::NewVolume() { EnterQuantity(*this, KindVolume); }

void TDrawWindow::CmRandomValue() {
  const auto kind = static_cast<TQuantityKind>(Services().Rand() % (IsGas ? 4 : 3));
  const int r = Services().Rand() % 100 + 1;
  switch (kind) {
    case KindMass:
    case KindVolume:
      StartChart(*this, kind, static_cast<float>(r));
      break;
    case KindMoles:
      StartChart(*this, kind, static_cast<float>(r / 10.0));
      break;
    case KindParticles:
      StartChart(*this, kind, static_cast<float>((r * 1e23) * 0.01));
      break;
  }
  const char* particleLabel = ParticleChartLabel(AutoSubstance(SubstanceIndex).Particles);
  Announce(RandomValueAnnouncement(SpokenChartEntry(*this, kind, particleLabel)));
}

void TDrawWindow::CeCalculate(TCommandEnabler& ce) { ce.Enable(CalcPending); }

void TDrawWindow::CeNewMoles(TCommandEnabler& ce) { ce.Enable(TakesNewValue(*this)); }

void TDrawWindow::CeNewMass(TCommandEnabler& ce) { ce.Enable(TakesNewValue(*this)); }

void TDrawWindow::CeRandomValue(TCommandEnabler& ce) { ce.Enable(TakesNewValue(*this)); }

void TDrawWindow::CeNewMolecules(TCommandEnabler& ce) { ce.Enable(TakesNewValue(*this)); }

void TDrawWindow::CeNewVolume(TCommandEnabler& ce) { ce.Enable(IsGas && TakesNewValue(*this)); }
