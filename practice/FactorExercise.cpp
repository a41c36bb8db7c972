#include "practice/FactorExercise.h"

#include <algorithm>

#include "calc/Announcements.h"
#include "calc/Quantities.h"
#include "platform/DC.h"
#include "platform/Services.h"
#include "platform/Translation.h"
#include "practice/Factors.h"
#include "practice/PracticeAccessible.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeText.h"
#include "practice/PracticeWindow.h"

namespace {

// The kinds that can be drawn: volume only for a gas.
int DrawableKinds(const TPracticeWindow& window) { return window.IsGas ? 4 : 3; }

TQuantityKind RandomKind(const TPracticeWindow& window) {
  return AllQuantityKinds[Services().Rand() % DrawableKinds(window)];
}

// Draws random kinds until one's entry is known (or unknown, as wanted).
// False, without drawing, when no kind that can be drawn qualifies: the loop
// would never end.
bool DrawKind(TPracticeWindow& window, bool known, TQuantityKind& kind) {
  auto qualifies = [&](TQuantityKind k) { return (QuantityOf(window, k) != 0) == known; };
  const TQuantityKind* drawable = AllQuantityKinds + DrawableKinds(window);
  if (std::none_of(AllQuantityKinds, drawable, qualifies)) return false;
  do kind = RandomKind(window);
  while (!qualifies(kind));
  return true;
}

bool ReportIfComplete(TPracticeWindow& window) {
  if (!IsChartComplete(window)) return false;
  window.MessageBox(
      // Translators: Alt-x is the key of the menu's Exit.
      Translated("You have completed the chart.  Press F2 for another substance or Exit the Program(Alt-x)"),
      Translated("Information"), MB_ICONINFORMATION);
  window.Invalidate(true);
  return true;
}

// The new value that a right factor gives, stored as a float.
void ApplyFactor(TPracticeWindow& w, int factor) {
  switch (factor) {
    case MolesToGrams:
      w.Mass = static_cast<float>(static_cast<double>(w.Gfm) * w.CurrentMoles);
      break;
    case MolesToParticles:
      w.Particles = static_cast<float>(Avogadro * w.CurrentMoles);
      break;
    case MolesToLiters:
      w.Volume = static_cast<float>(MolarVolume * w.CurrentMoles);
      break;
    case GramsToMoles:
      w.CurrentMoles = static_cast<float>(static_cast<double>(w.Mass) / w.Gfm);
      break;
    case ParticlesToMoles:
      w.CurrentMoles = static_cast<float>(w.Particles * InverseAvogadro);
      break;
    case LitersToMoles:
      w.CurrentMoles = static_cast<float>(w.Volume * InverseMolarVolume);
      break;
  }
}

}  // namespace

bool IsChartComplete(const TDrawWindow& window) {
  return window.Mass != 0 && window.Particles != 0 && window.Moles != 0 && (window.Volume != 0 || !window.IsGas);
}

void TPracticeWindow::ChooseGiven() {
  if (ReportIfComplete(*this)) return;
  TQuantityKind kind = KindMass;
  int value = 0;
  do {
    kind = RandomKind(*this);
    value = Services().Rand() % 100 + 1;
  } while (QuantityOf(*this, kind) != 0);

  Mass = Moles = Particles = Volume = 0;
  CurrentMoles = 0;
  switch (kind) {
    case KindMass:
      Mass = static_cast<float>(value);
      break;
    case KindMoles:
      Moles = static_cast<float>(value / 10.0);
      CurrentMoles = Moles;
      break;
    case KindParticles:
      Particles = static_cast<float>(value * 1e23 * 0.01);
      break;
    case KindVolume:
      Volume = static_cast<float>(value);
      break;
  }
  QuestionActive = false;
  HaveGiven = true;
  CalcPending = true;
  Invalidate(true);
  Calculate();
}

// Every question and the finished chart come through here.
void TPracticeWindow::Calculate() {
  DropFocus();
  if (ReportIfComplete(*this)) return;
  if (!HaveGiven) return;
  SetupX = SetupRowX;
  TQuantityKind asked = KindMass;
  TQuantityKind given = KindMass;
  if (!DrawKind(*this, false, asked) || !DrawKind(*this, true, given)) return;
  TargetKind = asked;
  GivenKind = given;
  const int(&route)[3] = RouteFor(asked, given);
  for (int i = 0; i < 3; ++i) Route[i] = route[i];

  TWindowDC dc(*this);
  dc.SelectObject(SmallFont);
  DrawGivenFraction(SetupX, dc);
  Step = 0;
  QuestionActive = true;
  Invalidate(true);
}

void PickFactor(TPracticeWindow& window, const TPoint& point) {
  if (!window.QuestionActive) return;
  TWindowDC dc(window);
  dc.SelectObject(window.SmallFont);
  TFactorCode factor = FactorAt(window.FactorBoxesShown, point);
  if (factor == RouteEnd) return;  // not on a box

  if (factor != window.Route[window.Step]) {
    Services().MessageBeep(MB_ICONEXCLAMATION);
    window.MessageBox(Translated("This is not the correct conversion factor.  The units will not work out!!!"),
                      Translated("Warning!!!"), MB_ICONSTOP);
    return;
  }

  ApplyFactor(window, factor);
  window.DrawPickedFactor(factor, dc);
  Services().MessageBeep(MB_ICONINFORMATION);
  ++window.Step;
  if (window.Route[window.Step] != RouteEnd) {
    window.Announce(PartialSetupAnnouncement(SpokenSetupRow(window)));
    return;
  }

  if (FactorInfo(factor).IntoMoles) window.Moles = window.CurrentMoles;
  window.DrawAnswer(factor, dc);
  window.Announce(FinishedSetupAnnouncement(SpokenSetupRow(window)));
  window.MessageBox(Translated("You did it!!!  Be sure to copy this setup onto your paper."), Translated("Hooray!!!"),
                    MB_ICONEXCLAMATION);
  window.QuestionActive = false;
  window.Calculate();
}
