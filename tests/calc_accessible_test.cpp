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
      {6.02e23f, "6.02 times 10 to the 23"}, {1000, "1 times 10 to the 3"}, {0.0000123f, "1.23 times 10 to the -5"},
      {1.2e24f, "1.2 times 10 to the 24"},   {18.02f, "18"},               {32.06f, "32.1"},
      // The split range without an exponent is drawn plain.
      {999, "999"},                          {0.0005f, "0.0005"},          {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenNumber(c.Value), c.Spoken) << c.Value;
  EXPECT_EQ(SpokenSplitText(" 6.020E+23"), "6.020 times 10 to the 23");
}

TEST(SpokenPhraseTest, DropsTheBlanksOfTheLayout) {
  EXPECT_EQ(SpokenPhrase({"Mass(g) :     ", "5"}), "Mass(g): 5");
  EXPECT_EQ(SpokenPhrase({"How many ", " atoms ", "are there in ", "64", " grams ", "of ", "S", " ?"}),
            "How many atoms are there in 64 grams of S?");
  EXPECT_EQ(SpokenPhrase({"", "  ", "x"}), "x");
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
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Substance: H2O",
                                                   "Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol",
                                                   "Click on new mass, moles, molecules, or random value."}));
  for (const TAccessibleItem& item : window.GetAccessibleItems()) {
    EXPECT_EQ(item.Role, TAccessibleItem::StaticText) << item.Name;
    EXPECT_FALSE(item.Focused);
  }

  Type("5");
  window.NewMass();
  PaintLog();
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Substance: H2O", "GFM: 18 g/mol", "Mass(g): 5",
                                                   "Moles: not known", "Molecules: not known",
                                                   "Click on calculate to find another quantity."}));
}

TEST_F(AutoAccessibleTest, AGasHasAVolumeLineAndItsOwnParticleLabel) {
  Choose(He);
  PaintLog();
  EXPECT_EQ(ItemNames().back(), "Click on new mass, moles, molecules, volume or random value.");
  Type("2");
  window.NewMoles();
  PaintLog();
  std::vector<std::string> names = ItemNames();
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[4], "Atoms: not known");
  EXPECT_EQ(names[5], "Volume(l): not known");
}

TEST_F(AutoAccessibleTest, ASetupIsReadUntilTheNextRepaint) {
  Choose(H2O);
  Type("2");
  window.NewMoles();
  PaintLog();
  CalculateTo(KindParticles);
  std::vector<std::string> names = ItemNames();
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[4], "Molecules: 1.2 times 10 to the 24");
  EXPECT_EQ(names[6],
            "2 mol H2O times 6.020 times 10 to the 23 Molecules over 1 mol equals 1.2 times 10 to the 24 Molecules "
            "H2O");
  TAccessibleItem setup = window.GetAccessibleItems()[6];
  EXPECT_GT(setup.Bounds.top, 105);  // between the chart and the instruction line
  EXPECT_LT(setup.Bounds.bottom, 350);

  // An uncovered part painted anew leaves the setup on the rest of the window.
  TRecordingDC part;
  TRect uncovered{0, 300, window.GetClientRect().right, window.GetClientRect().bottom};
  window.Paint(part, true, uncovered);
  EXPECT_EQ(ItemNames().size(), 7u);

  PaintLog();
  EXPECT_EQ(ItemNames().size(), 6u);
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
  EXPECT_EQ(names[2], "Mass(g): 36");
  EXPECT_EQ(names[5], "Click on new mass, moles, molecules, or random value for a new quantity.");
  EXPECT_EQ(names[6], "2 mol H2O times 18 g over 1 mol equals 36 g H2O");

  PaintLog();
  EXPECT_EQ(ItemNames()[1], "Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol");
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
       "36 g H2O times 1 mol over 18 g times 6.020 times 10 to the 23 Molecules over 1 mol equals 1.2 times 10 to "
       "the 24 Molecules H2O"},
      {He, 2.0f, 0, 3.01e23f, 0, &TDrawWindow::SetupParticlesToMass,
       "3.01 times 10 to the 23 Atoms He times 1 mol over 6.020 times 10 to the 23 Atoms times 4 g over 1 mol equals "
       "2 g He"},
      {CO2, 0, 2, 0, 44.8f, &TDrawWindow::SetupVolumeToMoles, "44.8 l CO2 times 1 mol over 22.4 l equals 2 mol CO2"},
      {NaCl, 29.2f, 0.5f, 0, 0, &TDrawWindow::SetupMolesToMass,
       "0.5 mol NaCl times 58.4 g over 1 mol equals 29.2 g NaCl"},
      {H2, 0, 1, 0, 22.4f, &TDrawWindow::SetupMolesToVolume, "1 mol H2 times 22.4 l over 1 mol equals 22.4 liters H2"},
      {Na2CO3, 0, 0.5f, 3.01e23f, 0, &TDrawWindow::SetupParticlesToMoles,
       "3.01 times 10 to the 23 Formula Units Na2CO3 times 1 mol over 6.020 times 10 to the 23 Formula Units equals "
       "0.5 mol Na2CO3"},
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
  }
}

}  // namespace
}  // namespace calc_test
