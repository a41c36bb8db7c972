#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/Announcements.h"
#include "calc/AutoAccessible.h"
#include "calc/DrawWindow.h"
#include "calc/ParticleWords.h"
#include "calc/Quantities.h"
#include "calc/ScreenLine.h"
#include "calc/SetupLayouts.h"
#include "calc/SigFigs.h"
#include "calc/SubstanceCatalog.h"
#include "platform/LocalNumbers.h"
#include "platform/Translation.h"

namespace {

class TSetupDrawer {
 public:
  TSetupDrawer(TDrawWindow& window, const TSetupLayout& layout)
      : Window(window), Layout(layout), Dc(window),
        Words(ParticleWords(AutoSubstance(window.SubstanceIndex).Particles)) {}

  void Draw() {
    if (Layout.Font) Dc.SelectObject(Window.*Layout.Font);
    if (Layout.Pen) Dc.SelectObject(Window.*Layout.Pen);
    DrawGiven();
    DrawStep(Layout.FirstSign, Layout.First);
    if (Layout.SecondSign.Text) DrawStep(Layout.SecondSign, Layout.Second);
    DrawAndAdvance(Dc, X, Layout.ResultY, " = ");
    DrawQuantity(Layout.New, Layout.ResultY, Unit(Layout.NewUnit, Words.NewUnit));
    // The chart shows the new value and says what to do next.
    Dc.SelectObject(Window.LargeFont);
    Window.DrawChart(Dc);
  }

 private:
  // A unit of the layout in the language, or the particle word.
  static std::string Unit(const char* english, const std::string& particleWord) {
    return english ? LocalText(english) : particleWord;
  }

  // The given quantity over 1; the 1 does not move x, so it stands under
  // the number.
  void DrawGiven() {
    Dc.MoveTo(X, Layout.BarY);
    DrawStaying(Layout.One.Y, Layout.One.Text);
    DrawQuantity(Layout.Known, NumeratorY, Unit(Layout.KnownUnit, Words.KnownUnit));
    PassStaying();
    Dc.LineTo(X, Layout.BarY);
  }

  void DrawQuantity(TQuantityKind kind, int y, const std::string& unit) {
    Window.DrawNumber(X, y, QuantityOf(Window, kind), Dc);
    DrawAndAdvance(Dc, X, y, unit);
    (Window.*Layout.DrawFormula)(X, y, Dc);
  }

  // A sign, then a fraction whose bar is drawn over its texts.
  void DrawStep(const TPlacedText& sign, const TFraction& fraction) {
    DrawAndAdvance(Dc, X, sign.Y, sign.Text);
    Dc.MoveTo(X, Layout.BarY);
    DrawStaying(fraction.MolY, LocalText(OneMol));
    DrawFactor(fraction);
    PassStaying();
    Dc.LineTo(X, Layout.BarY);
  }

  void DrawFactor(const TFraction& fraction) {
    const int y = fraction.FactorY;
    switch (fraction.Factor) {
      case TFactorText::Avogadro:
        std::snprintf(Window.NumberText, sizeof Window.NumberText, "%s", LocalDecimals(AvogadroText).c_str());
        Window.SplitMantissa();
        DrawAndAdvance(Dc, X, y, Window.MantissaText);
        Window.BuildExponentText();
        DrawAndAdvance(Dc, X, y - 5, Window.MantissaText);
        DrawAndAdvance(Dc, X, y, y == NumeratorY ? Words.Numerator : Words.Denominator);
        break;
      case TFactorText::MolarVolume:
        DrawAndAdvance(Dc, X, y, LocalText(MolarVolumeText));
        break;
      case TFactorText::GfmNumber:
        Window.DrawNumber(X, y, Window.Gfm, Dc);
        DrawStaying(y, LocalText(GramUnit));
        X += Dc.GetTextExtent(LocalText(OneMol).c_str()).cx;
        break;
      case TFactorText::GfmText:
        DrawGfmGrams(y);
        break;
    }
  }

  // "<Gfm>  g"; the bar spans whichever of it and " 1 mol " has more
  // characters.
  void DrawGfmGrams(int y) {
    FormatNumberText(Window.NumberText, Window.Gfm);
    // Translators: the gram formula mass {1} in grams, a side of a conversion fraction; the blanks belong to
    // the layout.
    const std::string grams = Filled(Translated("{1}  g"), {Window.NumberText});
    const std::string oneMol = LocalText(OneMol);
    DrawStaying(y, grams);
    X += Dc.GetTextExtent((oneMol.size() > grams.size() ? oneMol : grams).c_str()).cx;
  }

  // A text drawn where x stays, as the 1 under a number or a fraction's
  // side under the other: x moves past it once the other side is drawn, if
  // a translation made it the wider.
  void DrawStaying(int y, const std::string& text) {
    Dc.TextOut(X, y, text.c_str());
    StayingRight = std::max(StayingRight, InkRight(Dc, X, text));
  }

  void PassStaying() {
    X = std::max(X, StayingRight);
    StayingRight = 0;
  }

  TDrawWindow& Window;
  const TSetupLayout& Layout;
  TWindowDC Dc;
  const TParticleWords Words;
  int X = SetupLeft;
  int StayingRight = 0;
};

void DrawSetup(TDrawWindow& window, TSetupKind kind) {
  TSetupDrawer(window, SetupLayout(kind)).Draw();
  window.DrawnSetups.push_back(SpokenSetup(window, SetupLayout(kind)));
  window.Announce(FinishedSetupAnnouncement(window.DrawnSetups.back()));
}

}  // namespace

void TDrawWindow::SetupMassToMoles() { DrawSetup(*this, TSetupKind::MassToMoles); }
void TDrawWindow::SetupMassToParticles() { DrawSetup(*this, TSetupKind::MassToParticles); }
void TDrawWindow::SetupMassToVolume() { DrawSetup(*this, TSetupKind::MassToVolume); }
void TDrawWindow::SetupMolesToMass() { DrawSetup(*this, TSetupKind::MolesToMass); }
void TDrawWindow::SetupMolesToParticles() { DrawSetup(*this, TSetupKind::MolesToParticles); }
void TDrawWindow::SetupMolesToVolume() { DrawSetup(*this, TSetupKind::MolesToVolume); }
void TDrawWindow::SetupParticlesToMass() { DrawSetup(*this, TSetupKind::ParticlesToMass); }
void TDrawWindow::SetupParticlesToMoles() { DrawSetup(*this, TSetupKind::ParticlesToMoles); }
void TDrawWindow::SetupParticlesToVolume() { DrawSetup(*this, TSetupKind::ParticlesToVolume); }
void TDrawWindow::SetupVolumeToMass() { DrawSetup(*this, TSetupKind::VolumeToMass); }
void TDrawWindow::SetupVolumeToMoles() { DrawSetup(*this, TSetupKind::VolumeToMoles); }
void TDrawWindow::SetupVolumeToParticles() { DrawSetup(*this, TSetupKind::VolumeToParticles); }
