#include <string>
#include <vector>

#include "calc/QuantityKind.h"
#include "calc/SpokenText.h"
#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

std::vector<std::string> Names(const std::vector<TAccessibleItem>& items) {
  std::vector<std::string> names;
  for (const TAccessibleItem& item : items) names.push_back(item.Name);
  return names;
}

TEST(SpokenNumberTest, ReadsNumbersAsTheyAreDrawn) {
  const struct {
    float Value;
    const char* Spoken;
  } cases[] = {
      {6.02e23f, "6.02 times 10 to the 23"}, {1000, "1 times 10 to the 3"}, {0.0000123f, "1.23 times 10 to the minus 5"},
      {1.2e24f, "1.2 times 10 to the 24"},   {18.02f, "18"},               {32.06f, "32.1"},
      // The split range without an exponent is drawn plain.
      {999, "999"},                          {0.0005f, "0.0005"},          {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenNumber(c.Value), c.Spoken) << c.Value;
  EXPECT_EQ(SpokenSplitText(" 6.020E+23"), "6.020 times 10 to the 23");
  EXPECT_EQ(SpokenSplitText("1.25e-5"), "1.25 times 10 to the minus 5");
}

TEST(SpokenFormulaTest, ReadsEachElementAndNumberAsAWord) {
  const struct {
    const char* Formula;
    const char* Spoken;
  } cases[] = {
      {"SO2", "S O 2"},          {"(NH4)2CO3", "( N H 4 ) 2 C O 3"}, {"NaClO3", "Na Cl O 3"},
      {"Ca(NO3)2", "Ca ( N O 3 ) 2"}, {"He", "He"},                  {"C12H22O11", "C 12 H 22 O 11"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenFormula(c.Formula), c.Spoken) << c.Formula;
}

TEST(SpokenPhraseTest, DropsTheBlanksOfTheLayout) {
  EXPECT_EQ(SpokenPhrase({"Mass(g) :     ", "5"}), "Mass(g): 5");
  EXPECT_EQ(SpokenPhrase({"How many ", " atoms ", "are there in ", "64", " grams ", "of ", "S", " ?"}),
            "How many atoms are there in 64 grams of S?");
  EXPECT_EQ(SpokenPhrase({"", "  ", "x"}), "x");
}

TEST(SpokenPhraseTest, SaysTheDrawnAbbreviationsInWords) {
  EXPECT_EQ(SpokenPhrase({"Current weight  =  ", "64.1", " grams/mole"}), "Current weight equals 64.1 grams per mole");
  EXPECT_EQ(SpokenPhrase({"18", " g ", "over", " 22.4 l "}), "18 grams over 22.4 liters");
  EXPECT_EQ(SpokenPhrase({"GFM: ", "18", "g/mol"}), "GFM: 18 grams per mole");
  EXPECT_EQ(SpokenPhrase({"2", " frm unt "}), "2 formula units");
  EXPECT_EQ(SpokenPhrase({"2", " form unts "}), "2 formula units");
  // Only whole words: a formula's letters and other words stay.
  EXPECT_EQ(SpokenPhrase({"Cl", "grams", "lg"}), "Cl grams lg");
}

class AutoAccessibleTest : public CalcTest {
 protected:
  std::vector<std::string> ItemNames() const { return Names(window.GetAccessibleItems()); }

  void CalculateTo(TQuantityKind target) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(511 + target));
    window.Calculate();
  }
};

TEST_F(AutoAccessibleTest, ScreensReadInOrderAsLinesOfText) {
  EXPECT_EQ(ItemNames(), std::vector<std::string>{"Press F2 to start a new substance."});

  Choose(H2O);
  PaintLog();
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Substance: H 2 O",
                                                   "Gram Formula Mass equals 2(1.008) + 16.00 equals 18.02 grams per mole",
                                                   "Click on new mass, moles, molecules, or random value."}));
  for (const TAccessibleItem& item : window.GetAccessibleItems()) {
    EXPECT_EQ(item.Role, TAccessibleItem::StaticText) << item.Name;
    EXPECT_FALSE(item.Focused);
  }

  Type("5");
  window.NewMass();
  PaintLog();
  // Only the known quantities have lines.
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Substance: H 2 O", "Gram formula mass: 18 grams per mole",
                                                   "Mass: 5 grams", "Click on calculate to find another quantity."}));
}

TEST_F(AutoAccessibleTest, AGasHasAVolumeLineAndItsOwnParticleLabel) {
  Choose(He);
  PaintLog();
  EXPECT_EQ(ItemNames().front(), "Substance: the element He");
  EXPECT_EQ(ItemNames().back(), "Click on new mass, moles, molecules, volume or random value.");
  Type("2");
  window.NewMoles();
  PaintLog();
  CalculateTo(KindParticles);
  PaintLog();
  CalculateTo(KindVolume);
  PaintLog();
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Substance: the element He", "Gram formula mass: 4 grams per mole",
                                                   "Moles: 2 mol", "Atoms: 1.2 times 10 to the 24",
                                                   "Volume: 44.8 liters",
                                                   "Click on calculate to find another quantity."}));
}

TEST_F(AutoAccessibleTest, ASetupIsReadUntilTheNextRepaint) {
  Choose(H2O);
  Type("2");
  window.NewMoles();
  PaintLog();
  CalculateTo(KindParticles);
  std::vector<std::string> names = ItemNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[3], "Molecules: 1.2 times 10 to the 24");
  EXPECT_EQ(names[5],
            "2 mol H 2 O times 6.020 times 10 to the 23 Molecules over 1 mol equals 1.2 times 10 to the 24 Molecules "
            "H 2 O");
  TAccessibleItem setup = window.GetAccessibleItems()[5];
  EXPECT_GT(setup.Bounds.top, 105);  // between the chart and the instruction line
  EXPECT_LT(setup.Bounds.bottom, 350);

  // An uncovered part painted anew leaves the setup on the rest of the window.
  TRecordingDC part;
  TRect uncovered{0, 300, window.GetClientRect().right, window.GetClientRect().bottom};
  window.Paint(part, true, uncovered);
  EXPECT_EQ(ItemNames().size(), 6u);

  PaintLog();
  EXPECT_EQ(ItemNames().size(), 5u);
}

TEST_F(AutoAccessibleTest, AFinishedChartIsReadWithItsLastSetupUntilTheStartScreenReturns) {
  Choose(H2O);
  Type("2");
  window.NewMoles();
  PaintLog();
  CalculateTo(KindParticles);
  PaintLog();
  CalculateTo(KindMass);
  ASSERT_FALSE(window.CalcPending);  // complete: the next repaint shows the start screen
  std::vector<std::string> names = ItemNames();
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[2], "Mass: 36 grams");
  EXPECT_EQ(names[5], "Click on new mass, moles, molecules, or random value for a new quantity.");
  EXPECT_EQ(names[6], "2 mol H 2 O times 18 grams over 1 mol equals 36 grams H 2 O");

  PaintLog();
  EXPECT_EQ(ItemNames()[1], "Gram Formula Mass equals 2(1.008) + 16.00 equals 18.02 grams per mole");
}

// Each kind of conversion fraction, in a line as the setup draws it.
TEST_F(AutoAccessibleTest, EverySetupReadsAsOneLine) {
  using TDrawer = void (TDrawWindow::*)();
  const struct {
    unsigned Substance;
    float Mass, Moles, Particles, Volume;
    TDrawer Drawer;
    const char* Spoken;
  } cases[] = {
      {H2O, 36, 0, 1.204e24f, 0, &TDrawWindow::SetupMassToParticles,
       "36 grams H 2 O times 1 mol over 18 grams times 6.020 times 10 to the 23 Molecules over 1 mol equals 1.2 "
       "times 10 to the 24 Molecules H 2 O"},
      {He, 2.0f, 0, 3.01e23f, 0, &TDrawWindow::SetupParticlesToMass,
       "3.01 times 10 to the 23 Atoms He times 1 mol over 6.020 times 10 to the 23 Atoms times 4 grams over 1 mol "
       "equals 2 grams He"},
      {CO2, 0, 2, 0, 44.8f, &TDrawWindow::SetupVolumeToMoles,
       "44.8 liters C O 2 times 1 mol over 22.4 liters equals 2 mol C O 2"},
      {NaCl, 29.2f, 0.5f, 0, 0, &TDrawWindow::SetupMolesToMass,
       "0.5 mol Na Cl times 58.4 grams over 1 mol equals 29.2 grams Na Cl"},
      {H2, 0, 1, 0, 22.4f, &TDrawWindow::SetupMolesToVolume,
       "1 mol H 2 times 22.4 liters over 1 mol equals 22.4 liters H 2"},
      {Na2CO3, 0, 0.5f, 3.01e23f, 0, &TDrawWindow::SetupParticlesToMoles,
       "3.01 times 10 to the 23 Formula Units Na 2 C O 3 times 1 mol over 6.020 times 10 to the 23 Formula Units "
       "equals 0.5 mol Na 2 C O 3"},
  };
  for (const auto& c : cases) {
    Choose(c.Substance);
    window.Mass = c.Mass;
    window.Moles = c.Moles;
    window.Particles = c.Particles;
    window.Volume = c.Volume;
    window.CalcPending = true;
    PaintLog();
    (window.*c.Drawer)();
    EXPECT_EQ(ItemNames().back(), c.Spoken);
    // Drawn, it is announced as it reads.
    EXPECT_EQ(window.GetAnnouncement(), "The setup: " + std::string(c.Spoken) + ".");
  }
}

// What the window tells a reader's user after each action that changes the
// screen without moving the focus.
TEST_F(AutoAccessibleTest, AnnouncesTheSubstanceTheRandomValueAndEachSetup) {
  Choose(H2O);
  EXPECT_EQ(window.GetAnnouncement(), "Substance: H 2 O. Click on new mass, moles, molecules, or random value.");
  Choose(He);
  EXPECT_EQ(window.GetAnnouncement(),
            "Substance: the element He. Click on new mass, moles, molecules, volume or random value.");
  PaintLog();

  const struct {
    int KindDraw, ValueDraw;
    const char* Announced;
  } draws[] = {
      {0, 59, "Random value: Mass: 60 grams."},
      {1, 19, "Random value: Moles: 2 mol."},
      {2, 29, "Random value: Atoms: 3 times 10 to the 22."},
      {3, 20, "Random value: Volume: 21 liters."},
  };
  for (const auto& draw : draws) {
    window.Mass = window.Moles = window.Particles = window.Volume = 0;
    services.RandomNumbers = {draw.KindDraw, draw.ValueDraw};
    unsigned before = window.GetAnnouncements();
    window.CmRandomValue();
    EXPECT_EQ(window.GetAnnouncements(), before + 1);
    EXPECT_EQ(window.GetAnnouncement(), draw.Announced);
  }

  // A refused Calculate draws no setup and announces nothing.
  services.DialogAnswers.push_back(TDialogAnswer::Check(511 + KindVolume));
  unsigned before = window.GetAnnouncements();
  window.Calculate();
  EXPECT_EQ(window.GetAnnouncements(), before);
}

}  // namespace
}  // namespace calc_test
