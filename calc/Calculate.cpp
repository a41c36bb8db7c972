#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "dialogs/ConvertDialog.h"
#include "dialogs/IndexChecks.h"
#include "platform/Services.h"
#include "platform/Translation.h"

namespace {

constexpr double Avogadro = 6.02e23;
constexpr double MolesPerParticle = 1.6611295681063124e-24;  // 1 / 6.02e23
constexpr double MolarVolume = 22.4;
constexpr double MolesPerLitre = 0.044642857142857144;  // 1 / 22.4

// One way to find a quantity: its source and the setup that shows it.
struct TRoute {
  TQuantityKind Target;
  TQuantityKind Source;
  void (TDrawWindow::*Setup)();
};

// For each target its sources in order of preference: moles whenever the
// target is not moles, mass for a moles target.
constexpr TRoute Routes[] = {
    {KindMass, KindMoles, &TDrawWindow::SetupMolesToMass},
    {KindMass, KindParticles, &TDrawWindow::SetupParticlesToMass},
    {KindMass, KindVolume, &TDrawWindow::SetupVolumeToMass},
    {KindMoles, KindMass, &TDrawWindow::SetupMassToMoles},
    {KindMoles, KindParticles, &TDrawWindow::SetupParticlesToMoles},
    {KindMoles, KindVolume, &TDrawWindow::SetupVolumeToMoles},
    {KindParticles, KindMoles, &TDrawWindow::SetupMolesToParticles},
    {KindParticles, KindMass, &TDrawWindow::SetupMassToParticles},
    {KindParticles, KindVolume, &TDrawWindow::SetupVolumeToParticles},
    {KindVolume, KindMoles, &TDrawWindow::SetupMolesToVolume},
    {KindVolume, KindMass, &TDrawWindow::SetupMassToVolume},
    {KindVolume, KindParticles, &TDrawWindow::SetupParticlesToVolume},
};

// Why a known quantity is not found again, in the order of TQuantityKind.
const char* const AlreadyKnown[] = {
    // Translators: a message box's text, when the student asks to find the mass the chart has already.
    ForTranslation("You already have a mass!!"),
    // Translators: a message box's text, when the student asks to find the moles the chart has already.
    ForTranslation("You already have moles!!"),
    // Translators: a message box's text, when the student asks to find the particles the chart has already.
    ForTranslation("You already have atoms, molecules, or formula units!!"),
    // Translators: a message box's text, when the student asks to find the volume the chart has already.
    ForTranslation("You already have volume!!"),
};

// Why the target cannot be found, in the language, or nullptr when it can.
const char* Refusal(TDrawWindow& window, TQuantityKind target) {
  // Translators: a message box's text, when the student asks for the volume of a substance that is no gas.
  if (target == KindVolume && !window.IsGas) return Translated("You cannot find the volume unless it is a gas!!");
  if (QuantityOf(window, target) != 0) return Translated(AlreadyKnown[target]);
  return nullptr;
}

// The amount in mol of a known quantity, stored as a float.
float AmountOf(const TDrawWindow& window, TQuantityKind source) {
  switch (source) {
    case KindMass:
      return static_cast<float>(static_cast<double>(window.Mass) / static_cast<double>(window.Gfm));
    case KindMoles:
      return window.Moles;
    case KindParticles:
      return static_cast<float>(window.Particles * MolesPerParticle);
    case KindVolume:
      break;
  }
  return static_cast<float>(window.Volume * MolesPerLitre);
}

// A quantity of the kind from an amount in mol, stored as a float.
float QuantityFromAmount(const TDrawWindow& window, TQuantityKind target, float moles) {
  switch (target) {
    case KindMass:
      return static_cast<float>(static_cast<double>(moles) * static_cast<double>(window.Gfm));
    case KindMoles:
      return moles;
    case KindParticles:
      return static_cast<float>(moles * Avogadro);
    case KindVolume:
      break;
  }
  return static_cast<float>(moles * MolarVolume);
}

// Asks which quantity to find; false after Cancel. The mass button is
// checked each time the dialog opens.
bool AskTarget(TDrawWindow& window, TQuantityKind& kind) {
  unsigned target = KindMass;
  int checks[TargetCount];
  IndexToChecks(checks, &target);
  TConvertDialog dialog(&window, checks);
  if (dialog.Execute() == static_cast<int>(IDCANCEL)) return false;
  ChecksToIndex(checks, &target);
  kind = static_cast<TQuantityKind>(target);
  return true;
}

}  // namespace

// Every conversion goes through the amount in mol, rounded to a float on the
// way; for the one-step conversions that rounding changes nothing.
void TDrawWindow::Calculate() {
  Invalidate(true);
  TQuantityKind kind = KindMass;
  if (!AskTarget(*this, kind)) return;
  if (const char* refusal = Refusal(*this, kind)) {
    // Translators: the caption of the message box that refuses to find a quantity.
    Services().MessageBox(this, refusal, Translated("Wait a second!!"), MB_ICONSTOP);
    return;
  }
  for (const TRoute& route : Routes) {
    if (route.Target != kind || QuantityOf(*this, route.Source) == 0) continue;
    QuantityOf(*this, kind) = QuantityFromAmount(*this, kind, AmountOf(*this, route.Source));
    (this->*route.Setup)();
    return;
  }
}
