/*
 * Runs the twelve Setup drawers, which write a unit conversion as a row of fractions, and compares
 * their drawing with an expected row built step by step. SetUpCarbonDioxide fills the window, Draw
 * runs a drawer and fetches the log of the surface it opened, and SetupPart cuts that log where
 * the chart begins. TSetupRow builds the expected texts and bars with the same moves of x as the
 * layout. Further tests vary the substance, for the particle words, and the gram formula mass, for
 * the width of its fraction bar.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

using TDrawer = void (TDrawWindow::*)();

// Short names for the three font heights keep the case table below readable.
constexpr int L = Large;
constexpr int S = Small;
constexpr int D = SurfaceFont;

// The setup's own drawing: what comes before the chart, which begins by
// setting the text colour.
TDrawLog SetupPart(const TDrawLog& log) {
  // The chart's two font selections come before its first text colour, so they stay in this part
  // and the tests below have to count them. A log without a text colour is returned whole.
  TDrawLog part;
  for (const TDrawOp& op : log) {
    if (op.Kind == TDrawOp::TextColorOp) break;
    part.push_back(op);
  }
  return part;
}

class SetupTest : public CalcTest {
 protected:
  // Two mol of carbon dioxide, every quantity known: 88 g, 2 mol,
  // 1.2 x 10^24 molecules, 44.8 l.
  void SetUpCarbonDioxide() {
    Choose(CO2);
    // The four values agree with each other: 2 x 44.01 = 88.02 g, 2 x 6.02e23 = 1.204e24 molecules
    // and 2 x 22.4 = 44.8 l. One state therefore serves as the known and as the new quantity of
    // each drawer.
    window.Mass = 88.02f;
    window.Moles = 2;
    window.Particles = 1.204e24f;
    window.Volume = 44.8f;
  }

  TDrawLog Draw(TDrawer drawer) {
    (window.*drawer)();
    // Holds just for the first drawer run in a test, since each run adds a surface. Tests that run
    // a second drawer call it directly and read the newest surface themselves.
    EXPECT_EQ(services.WindowSurfaces.size(), 1u);
    EXPECT_EQ(services.SurfaceWindows.back(), &window);
    return *services.WindowSurfaces.back();
  }
};

// What a drawer should show, step by step as its layout reads: texts in the
// drawer's font, bars on its bar line in its pen.
class TSetupRow {
 public:
  TSetupRow(int fontHeight, int barY, int penWidth) : Font(fontHeight), BarY(barY), Pen(penWidth) {}

  // Draws and then moves x past the text, while Stay leaves x where it was, so that the next text
  // lands above or below it at the same x.
  TSetupRow& Move(const char* text, int y) {
    Row.Move(text, y, Font);
    return *this;
  }
  TSetupRow& Stay(const char* text, int y) {
    Row.Stay(text, y, Font);
    return *this;
  }
  // DrawFormula of CO2: digits 5 lower in the same font.
  TSetupRow& Formula(int y) {
    Row.Formula("CO2", y, Font, 5, Font);
    return *this;
  }
  // DrawFormulaLarge of CO2: digits in SmallFont 10 lower.
  TSetupRow& FormulaLarge(int y) {
    Row.Formula("CO2", y, Font, 10, Small);
    return *this;
  }
  // DrawNumber in split form: the exponent 7 above its mantissa's end.
  TSetupRow& Split(const char* mantissa, const char* exponent, int y) {
    // The exponent starts where the mantissa ends. At y 250 the mantissa stands at 250 and the
    // exponent at 243.
    return Move(mantissa, y).Move(exponent, y - 7);
  }
  // Marks the current x as the left end of the bar. BarTo takes the x reached by then as the right
  // end, so the steps between the two calls set the bar's length.
  TSetupRow& BarFrom() {
    Row.BarFrom(BarY);
    return *this;
  }
  TSetupRow& BarTo() {
    Row.BarTo(BarY, Pen);
    return *this;
  }

  // The conversion fractions, each between its bar's ends; " 1 mol " stays.
  TSetupRow& MolOverParticles() { return Avogadro(250, 280, " Molecules"); }
  // The fraction the other way up: the factor and its word stand at 250 over " 1 mol " at 280. The
  // word has no leading space here, unlike in MolOverParticles.
  TSetupRow& ParticlesOverMol() { return Avogadro(280, 250, "Molecules"); }
  TSetupRow& MolOverVolume() { return MolarVolume(250, 280); }
  TSetupRow& VolumeOverMol() { return MolarVolume(280, 250); }
  // 44, then " g " without moving; x moves by " 1 mol " past the number.
  TSetupRow& MassOverMolNumber() {
    // The bar becomes as wide as "44" and " 1 mol " together, because " g " does not move x and
    // the skip adds the width of " 1 mol ".
    BarFrom().Stay(" 1 mol ", 280).Move("44", 250).Stay(" g ", 250);
    Row.Skip(" 1 mol ", Font);
    return BarTo();
  }
  // "44  g" has fewer characters than " 1 mol ": x moves by " 1 mol ".
  TSetupRow& MassOverMolText() { return GfmText(285, 250); }
  TSetupRow& MolOverMassText(int gramsY) { return GfmText(250, gramsY); }

  // Drawing starts at x 5.
  TExpectedRow Row{5};

 private:
  TSetupRow& Avogadro(int molY, int factorY, const char* word) {
    // " 1 mol " does not move x, so the factor starts at the same x and alone sets the bar's
    // length. The 23 stands 5 above its factor, at 275 for a factor at 280, not 7 above as the
    // exponent from DrawNumber does.
    BarFrom().Stay(" 1 mol ", molY).Move(" 6.020 x 10", factorY).Move("23", factorY - 5).Move(word, factorY);
    return BarTo();
  }
  TSetupRow& MolarVolume(int molY, int factorY) {
    return BarFrom().Stay(" 1 mol ", molY).Move(" 22.4 l ", factorY).BarTo();
  }
  TSetupRow& GfmText(int molY, int gramsY) {
    // Neither text moves x; the skip does. Its width is right for the five characters of "44  g",
    // but not for a mass whose text has seven characters or more, which GfmFractionTest covers.
    BarFrom().Stay(" 1 mol ", molY).Stay("44  g", gramsY);
    Row.Skip(" 1 mol ", Font);
    return BarTo();
  }

  int Font;
  int BarY;
  int Pen;
};

struct TSetupCase {
  // Also becomes the last part of the gtest name, so it has to be unique in the suite and made of
  // letters and digits.
  const char* Name;
  TDrawer Drawer;
  int FontHeight;  // 0: selects none
  int PenWidth;    // 0: selects none
  TExpectedRow Expected;
};

// Lets gtest print the name of a failing case in place of its raw bytes.
void PrintTo(const TSetupCase& c, std::ostream* os) { *os << c.Name; }

// The known quantity over its 1, which does not move x: the bar starts at 5.
template <class TSteps>
TSetupCase Case(const char* name, TDrawer drawer, int fontHeight, int penWidth, int barY, TSteps steps) {
  // A zero becomes the surface's own font or a pen of width 1 in the expected row, but stays zero
  // in the case, so the test can also check that the drawer selected nothing.
  TSetupRow row(fontHeight ? fontHeight : D, barY, penWidth ? penWidth : 1);
  steps(row);
  return {name, drawer, fontHeight, penWidth, row.Row};
}

class SetupLayoutTest : public SetupTest, public testing::WithParamInterface<TSetupCase> {};

TEST_P(SetupLayoutTest, DrawsItsTextsBarsAndFontsThenTheChart) {
  const TSetupCase& c = GetParam();
  SetUpCarbonDioxide();
  const TDrawLog log = Draw(c.Drawer);
  const TDrawLog setup = SetupPart(log);
  EXPECT_EQ(TextsAt(setup), c.Expected.Texts);
  EXPECT_EQ(BarsOf(setup), c.Expected.Bars);

  // Selections are checked apart from the texts, since the texts show just the font in force when
  // they were drawn.
  std::vector<TDrawOp> fonts = OpsOf(setup, TDrawOp::FontOp);
  std::vector<TDrawOp> pens = OpsOf(setup, TDrawOp::PenOp);
  ASSERT_GE(fonts.size(), 2u);                           // at least LargeFont and the chart's SmallFont
  EXPECT_EQ(fonts[fonts.size() - 2].FontHeight, Large);  // selected for the chart
  if (c.FontHeight) {
    // The drawer's font has to be selected before it draws anything, or its first texts would be
    // in the surface's font.
    EXPECT_EQ(setup.front().Kind, TDrawOp::FontOp);
    EXPECT_EQ(setup.front().FontHeight, c.FontHeight);
  } else {
    // These two are the chart's own, so the drawer selected none.
    EXPECT_EQ(fonts.size(), 2u);
  }
  if (c.PenWidth) {
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0].PenWidth, c.PenWidth);
  } else {
    EXPECT_TRUE(pens.empty());
  }
  // The chart follows with the value row and the instruction line.
  EXPECT_NE(FindText(log, "Click on new mass, moles, molecules, or random value for a new quantity."), nullptr);
  EXPECT_NE(FindText(log, "44.8"), nullptr);
}

// Carbon dioxide, every quantity known: 88 g, 2 mol, 1.2 x 10^24
// molecules, 44.8 l; its gram formula mass shows as 44.
INSTANTIATE_TEST_SUITE_P(
    Drawers, SetupLayoutTest,
    testing::Values(Case("MassToMoles", &TDrawWindow::SetupMassToMoles, L, 3, 280,
                         [](TSetupRow& r) {
                           // The known 88 g stands at 250 over its 1 at 285, with the bar at 280
                           // between them. The 1 does not move x, so the bar runs from 5 to the
                           // end of the formula, whose small 2 stands at 260.
                           r.BarFrom().Stay("    1", 285).Move("88", 250).Move(" g ", 250).FormulaLarge(250).BarTo();
                           r.Move(" X  ", 265).MolOverMassText(285);
                           // The result: 88 g x 1 mol / 44 g gives 2 mol. It has no bar, so its
                           // texts stand on one line at 265.
                           r.Move(" = ", 265).Move("2", 265).Move(" mol ", 265).FormulaLarge(265);
                         }),
                    Case("MassToParticles", &TDrawWindow::SetupMassToParticles, L, 3, 273,
                         [](TSetupRow& r) {
                           // Formula instead of FormulaLarge: the 2 of CO2 keeps the large font
                           // and stands at 255.
                           r.BarFrom().Stay("    1", 285).Move("88", 250).Move(" g ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverMassText(280);
                           r.Move(" X ", 265).ParticlesOverMol();
                           // 1.204e24 shows as 1.2 because three figures give 1.20 and the
                           // trailing zero is dropped. The 24 stands at 256, 7 above the line at
                           // 263.
                           r.Move(" = ", 263).Split("1.2 x 10", "24", 263).Move("Molecules ", 263).Formula(263);
                         }),
                    Case("MassToVolume", &TDrawWindow::SetupMassToVolume, L, 3, 273,
                         [](TSetupRow& r) {
                           r.BarFrom().Stay("    1", 280).Move("88", 250).Move(" g ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverMassText(280);
                           r.Move(" X ", 265).VolumeOverMol();
                           r.Move(" = ", 263).Move("44.8", 263).Move(" liters ", 263).Formula(263);
                         }),
                    Case("MolesToMass", &TDrawWindow::SetupMolesToMass, L, 3, 280,
                         [](TSetupRow& r) {
                           r.BarFrom().Stay("    1", 285).Move("2", 250).Move(" mol ", 250).FormulaLarge(250).BarTo();
                           r.Move(" X  ", 265).MassOverMolText();
                           r.Move(" = ", 265).Move("88", 265).Move(" g ", 265).FormulaLarge(265);
                         }),
                    Case("MolesToParticles", &TDrawWindow::SetupMolesToParticles, S, 0, 273,
                         [](TSetupRow& r) {
                           // This drawer works in the small font and selects no pen, so its bars
                           // are expected with width 1.
                           r.BarFrom().Stay("    1", 280).Move("2", 250).Move(" mol ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).ParticlesOverMol();
                           r.Move(" = ", 263).Split("1.2 x 10", "24", 263).Move("Molecules ", 263).Formula(263);
                         }),
                    Case("MolesToVolume", &TDrawWindow::SetupMolesToVolume, L, 3, 280,
                         [](TSetupRow& r) {
                           // The spaces count: "  mol " has two in front here but one in the other
                           // drawers, and each space moves the texts that follow.
                           r.BarFrom().Stay("    1", 285).Move("2", 250).Move("  mol ", 250).FormulaLarge(250).BarTo();
                           r.Move(" X ", 265).VolumeOverMol();
                           r.Move(" = ", 263).Move("44.8", 263).Move(" liters ", 263).FormulaLarge(263);
                         }),
                    Case("ParticlesToMass", &TDrawWindow::SetupParticlesToMass, S, 0, 273,
                         [](TSetupRow& r) {
                           r.BarFrom().Stay("    1", 280);
                           // Mantissa, exponent, unit and formula each move x, so the bar spans
                           // the four of them.
                           r.Split("1.2 x 10", "24", 250).Move(" Molecules ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverParticles();
                           // The mass is drawn as a number with " g " after it, not as one text
                           // like "44  g", so this fraction's bar is longer than " 1 mol ".
                           r.Move("  X  ", 263).MassOverMolNumber();
                           r.Move(" = ", 263).Move("88", 263).Move(" g ", 263).Formula(263);
                         }),
                    Case("ParticlesToMoles", &TDrawWindow::SetupParticlesToMoles, S, 0, 273,
                         [](TSetupRow& r) {
                           r.BarFrom().Stay("    1  ", 280);
                           r.Split("1.2 x 10", "24", 250).Move(" Molecules ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverParticles();
                           r.Move(" = ", 263).Move("2", 263).Move(" mol ", 263).Formula(263);
                         }),
                    Case("ParticlesToVolume", &TDrawWindow::SetupParticlesToVolume, 0, 0, 273,
                         [](TSetupRow& r) {
                           // The spaces around the 1 differ between drawers. They change where the
                           // digit appears but not the bar, because this text does not move x.
                           r.BarFrom().Stay("   1  ", 280);
                           r.Split("1.2 x 10", "24", 250).Move(" Molecules ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverParticles();
                           r.Move("  X  ", 263).VolumeOverMol();
                           r.Move(" = ", 263).Move("44.8", 263).Move(" liters ", 263).Formula(263);
                         }),
                    Case("VolumeToMass", &TDrawWindow::SetupVolumeToMass, 0, 0, 273,
                         [](TSetupRow& r) {
                           r.BarFrom().Stay(" 1  ", 280).Move("44.8", 250).Move(" l ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverVolume();
                           r.Move("  X  ", 263).MassOverMolNumber();
                           r.Move(" = ", 263).Move("88", 263).Move(" g ", 263).Formula(263);
                         }),
                    Case("VolumeToMoles", &TDrawWindow::SetupVolumeToMoles, L, 3, 280,
                         [](TSetupRow& r) {
                           // The 1 stands on 280, the same y as this drawer's bar line.
                           r.BarFrom().Stay(" 1 ", 280).Move("44.8", 250).Move(" l ", 250).FormulaLarge(250).BarTo();
                           r.Move(" X  ", 265).MolOverVolume();
                           r.Move(" = ", 263).Move("2", 263).Move(" mol ", 263).FormulaLarge(263);
                         }),
                    Case("VolumeToParticles", &TDrawWindow::SetupVolumeToParticles, L, 3, 273,
                         [](TSetupRow& r) {
                           r.BarFrom().Stay("    1", 280).Move("44.8", 250).Move(" l ", 250).Formula(250).BarTo();
                           r.Move(" X  ", 265).MolOverVolume();
                           r.Move(" X ", 265).ParticlesOverMol();
                           r.Move(" = ", 263).Split("1.2 x 10", "24", 263).Move("Molecules ", 263).Formula(263);
                         })),
    [](const testing::TestParamInfo<TSetupCase>& info) { return std::string(info.param.Name); });

// Calls the drawers directly, as the second one adds a second surface; back() is the surface of
// the drawer just run.
TEST_F(SetupTest, TwoDrawersUseTheSurfacesOwnFontAndPen) {
  SetUpCarbonDioxide();
  for (TDrawer drawer : {&TDrawWindow::SetupParticlesToVolume, &TDrawWindow::SetupVolumeToMass}) {
    (window.*drawer)();
    const TDrawLog setup = SetupPart(*services.WindowSurfaces.back());
    // Only the chart's fonts, selected at the end.
    std::vector<TDrawOp> fonts = OpsOf(setup, TDrawOp::FontOp);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].FontHeight, Large);
    EXPECT_EQ(fonts[1].FontHeight, Small);
    EXPECT_TRUE(OpsOf(setup, TDrawOp::PenOp).empty());
    for (const TTextAt& t : TextsAt(setup)) EXPECT_EQ(t.FontHeight, SurfaceFont) << t.Text;
    for (const TBar& b : BarsOf(setup)) EXPECT_EQ(b.Width, 1);
  }
}

// One particle word as it appears in four places, told apart by the spaces around it. The first
// two are looked for in SetupParticlesToMass, the last two in SetupMolesToParticles.
struct TParticleCase {
  unsigned Substance;
  const char* KnownUnit;
  const char* Denominator;
  const char* Numerator;
  const char* NewUnit;
};

class ParticleWordTest : public SetupTest, public testing::WithParamInterface<TParticleCase> {};

TEST_P(ParticleWordTest, EveryPlaceNamesTheSubstancesParticles) {
  const TParticleCase& c = GetParam();
  Choose(c.Substance);
  // One mole of particles, so that both drawers have quantities to show. The checks below look at
  // the words and their lines, not at the numbers.
  window.Particles = 6.02e23f;
  window.Moles = 1;
  window.Mass = 10;
  const TDrawLog given = SetupPart(Draw(&TDrawWindow::SetupParticlesToMass));
  const TDrawOp* known = FindText(given, c.KnownUnit);
  ASSERT_NE(known, nullptr) << c.KnownUnit;
  // The y tells the places apart: 250 is above the bar, 280 below it and 263 the line of the
  // result.
  EXPECT_EQ(known->Y, 250);
  const TDrawOp* denominator = FindText(given, c.Denominator);
  ASSERT_NE(denominator, nullptr) << c.Denominator;
  EXPECT_EQ(denominator->Y, 280);

  // Not run through Draw, whose check for a single surface holds just for the first drawer.
  window.SetupMolesToParticles();
  const TDrawLog found = SetupPart(*services.WindowSurfaces.back());
  const TDrawOp* numerator = FindText(found, c.Numerator);
  ASSERT_NE(numerator, nullptr) << c.Numerator;
  EXPECT_EQ(numerator->Y, 250);
  const TDrawOp* newUnit = FindText(found, c.NewUnit);
  ASSERT_NE(newUnit, nullptr) << c.NewUnit;
  EXPECT_EQ(newUnit->Y, 263);
}

constexpr TParticleCase Molecules(unsigned substance) {
  return {substance, " Molecules ", " Molecules", "Molecules", "Molecules "};
}
constexpr TParticleCase FormulaUnits(unsigned substance) {
  // The same spacing as for molecules; what changes is the word, which has a space inside it.
  return {substance, " Formula Units ", " Formula Units", "Formula Units", "Formula Units "};
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ParticleWordTest,
                         testing::Values(Molecules(H2), TParticleCase{He, " Atoms ", " Atoms", "Atoms", "Atoms "},
                                         Molecules(H2O), Molecules(CO2), FormulaUnits(NaCl), Molecules(H2SO4),
                                         FormulaUnits(Na2CO3)));

struct TGfmBarCase {
  const char* Name;
  TDrawer Drawer;
  float Gfm;
  const char* Shown;                 // how the gram formula mass appears in the fraction
  std::vector<std::string> Spanned;  // the texts the bar is as wide as, from its " 1 mol "
};

void PrintTo(const TGfmBarCase& c, std::ostream* os) { *os << c.Name << " " << c.Shown; }

class GfmFractionTest : public SetupTest, public testing::WithParamInterface<TGfmBarCase> {};

// The bar of a fraction with the gram formula mass as text spans " 1 mol "
// or the text, whichever has more characters; with the number it ends the
// width of " 1 mol " after the number. It starts where its " 1 mol " stands.
TEST_P(GfmFractionTest, BarFollowsTheLongerText) {
  const TGfmBarCase& c = GetParam();
  SetUpCarbonDioxide();
  // Set after Choose, which stores the substance's own value. The formula and the quantities stay
  // those of carbon dioxide, so just the fraction under test changes.
  window.Gfm = c.Gfm;
  const TDrawLog setup = SetupPart(Draw(c.Drawer));
  const TDrawOp* shown = FindText(setup, c.Shown);
  ASSERT_NE(shown, nullptr) << c.Shown;
  // Kept in a local because mol points into it and is used until the end of the test.
  const std::vector<TDrawOp> texts = TextsOf(setup);
  const TDrawOp* mol = nullptr;
  for (const TDrawOp& op : texts) {
    // A row can hold more than one " 1 mol ", as in SetupParticlesToMass. The one wanted starts at
    // the same x as the mass, above or below it.
    if (op.Text == " 1 mol " && op.X == shown->X) mol = &op;
  }
  ASSERT_NE(mol, nullptr) << "no \" 1 mol \" over or under " << c.Shown;
  int end = mol->X;
  // Adds up the spanned texts in the font of " 1 mol ". For {"58.4", " 1 mol "} the bar ends at
  // the sum of both widths.
  for (const std::string& text : c.Spanned) end += Width(text, mol->FontHeight);
  std::vector<TBar> bars = BarsOf(setup);
  // The row has several bars; the fraction's own is the one that starts at the x of its " 1 mol ".
  const auto bar = std::find_if(bars.begin(), bars.end(), [&](const TBar& b) { return b.X1 == mol->X; });
  ASSERT_NE(bar, bars.end()) << testing::PrintToString(bars);
  EXPECT_EQ(bar->X2, end) << testing::PrintToString(*bar);
}

// " 1 mol " and "58.4  g" or "98.1  g" have seven characters each but not
// the same width.
INSTANTIATE_TEST_SUITE_P(
    SevenCharacters, GfmFractionTest,
    testing::Values(TGfmBarCase{"MolesToMass", &TDrawWindow::SetupMolesToMass, 18.02f, "18  g", {" 1 mol "}},
                    TGfmBarCase{"MolesToMass", &TDrawWindow::SetupMolesToMass, 58.44f, "58.4  g", {"58.4  g"}},
                    TGfmBarCase{"MolesToMass", &TDrawWindow::SetupMolesToMass, 0.123f, "0.123  g", {"0.123  g"}},
                    TGfmBarCase{"MassToMoles", &TDrawWindow::SetupMassToMoles, 4.003f, "4  g", {" 1 mol "}},
                    TGfmBarCase{"MassToMoles", &TDrawWindow::SetupMassToMoles, 0.123f, "0.123  g", {"0.123  g"}},
                    TGfmBarCase{"MassToParticles", &TDrawWindow::SetupMassToParticles, 98.08f, "98.1  g", {"98.1  g"}},
                    TGfmBarCase{"MassToVolume", &TDrawWindow::SetupMassToVolume, 105.99f, "106  g", {" 1 mol "}},
                    // The number kind, in the surface's font.
                    TGfmBarCase{"VolumeToMass", &TDrawWindow::SetupVolumeToMass, 0.123f, "0.123", {"0.123", " 1 mol "}},
                    TGfmBarCase{"VolumeToMass", &TDrawWindow::SetupVolumeToMass, 105.99f, "106", {"106", " 1 mol "}},
                    TGfmBarCase{
                        "ParticlesToMass", &TDrawWindow::SetupParticlesToMass, 58.44f, "58.4", {"58.4", " 1 mol "}}));

}  // namespace
}  // namespace calc_test
