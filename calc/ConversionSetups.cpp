#include <cstring>

#include "calc/Announcements.h"
#include "calc/AutoAccessible.h"
#include "calc/DrawWindow.h"
#include "calc/ParticleWords.h"
#include "calc/Quantities.h"
#include "calc/ScreenLine.h"
#include "calc/SetupLayouts.h"
#include "calc/SigFigs.h"
#include "calc/SubstanceCatalog.h"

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
    DrawQuantity(Layout.New, Layout.ResultY, Layout.NewUnit ? Layout.NewUnit : Words.NewUnit);
    // The chart shows the new value and says what to do next.
    Dc.SelectObject(Window.LargeFont);
    Window.DrawChart(Dc);
  }

 private:
  // The given quantity over 1; the 1 does not move x, so it stands under
  // the number.
  void DrawGiven() {
    Dc.MoveTo(X, Layout.BarY);
    Dc.TextOut(X, Layout.One.Y, Layout.One.Text);
    DrawQuantity(Layout.Known, NumeratorY, Layout.KnownUnit ? Layout.KnownUnit : Words.KnownUnit);
    Dc.LineTo(X, Layout.BarY);
  }

  void DrawQuantity(TQuantityKind kind, int y, const char* unit) {
    Window.DrawNumber(X, y, QuantityOf(Window, kind), Dc);
    DrawAndAdvance(Dc, X, y, unit);
    (Window.*Layout.DrawFormula)(X, y, Dc);
  }

  // A sign, then a fraction whose bar is drawn over its texts.
  void DrawStep(const TPlacedText& sign, const TFraction& fraction) {
    DrawAndAdvance(Dc, X, sign.Y, sign.Text);
    Dc.MoveTo(X, Layout.BarY);
    Dc.TextOut(X, fraction.MolY, OneMol);
    DrawFactor(fraction);
    Dc.LineTo(X, Layout.BarY);
  }

  void DrawFactor(const TFraction& fraction) {
    const int y = fraction.FactorY;
    switch (fraction.Factor) {
      case TFactorText::Avogadro:
        std::strcpy(Window.NumberText, AvogadroText);
        Window.SplitMantissa();
        DrawAndAdvance(Dc, X, y, Window.MantissaText);
        Window.BuildExponentText();
        DrawAndAdvance(Dc, X, y - 5, Window.MantissaText);
        DrawAndAdvance(Dc, X, y, y == NumeratorY ? Words.Numerator : Words.Denominator);
        break;
      case TFactorText::MolarVolume:
        DrawAndAdvance(Dc, X, y, MolarVolumeText);
        break;
      case TFactorText::GfmNumber:
        Window.DrawNumber(X, y, Window.Gfm, Dc);
        Dc.TextOut(X, y, GfmNumberUnit);
        X += Dc.GetTextExtent(OneMol).cx;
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
    std::strcat(Window.NumberText, "  g");
    char grams[sizeof Window.NumberText];
    std::strcpy(grams, Window.NumberText);
    Dc.TextOut(X, y, grams);
    X += Dc.GetTextExtent(std::strlen(OneMol) > std::strlen(grams) ? OneMol : grams).cx;
  }

  TDrawWindow& Window;
  const TSetupLayout& Layout;
  TWindowDC Dc;
  const TParticleWords& Words;
  int X = SetupLeft;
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
