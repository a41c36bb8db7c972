/*
 * Checks how the window takes on a substance and which drawing tools it holds after construction.
 * NewSubstance runs a dialog whose answer the test has queued in the services: OK replaces the
 * formula, gas flag and gram formula mass and clears the quantities, while Cancel leaves the state
 * as it was. The tests put old values into the window first, so that clearing and keeping can be
 * told apart.
 */
#include <cstring>
#include <string>

#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

struct TCatalogRow {
  unsigned Index;
  const char* Formula;
  bool IsGas;
  float Gfm;
};

class NewSubstanceTest : public CalcTest, public testing::WithParamInterface<TCatalogRow> {};

TEST_P(NewSubstanceTest, SetsUpTheChosenSubstance) {
  const TCatalogRow& row = GetParam();
  // Left over from earlier work on purpose: the choice has to reset both.
  window.Mass = 3;
  window.CalcPending = true;
  Choose(row.Index);
  ASSERT_EQ(services.DialogsRun.size(), 1u);
  EXPECT_EQ(services.DialogsRun[0].TemplateName, "AUTO");
  EXPECT_EQ(window.SubstanceIndex, row.Index);
  char expected[11] = {};
  std::memcpy(expected, row.Formula, std::strlen(row.Formula));
  // Compares eleven bytes, not just the text, so the bytes after the formula must be zero as well.
  EXPECT_EQ(std::memcmp(window.Formula, expected, sizeof expected), 0) << window.Formula;
  EXPECT_EQ(window.IsGas, row.IsGas);
  EXPECT_EQ(window.Gfm, row.Gfm);
  EXPECT_TRUE(window.HaveSubstance);
  EXPECT_FALSE(window.CalcPending);
  EXPECT_EQ(window.Mass, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, NewSubstanceTest,
                         testing::Values(TCatalogRow{H2, "H2", true, 2.016f}, TCatalogRow{He, "He", true, 4.003f},
                                         TCatalogRow{H2O, "H2O", false, 18.02f},
                                         TCatalogRow{CO2, "CO2", true, 44.01f},
                                         TCatalogRow{NaCl, "NaCl", false, 58.44f},
                                         TCatalogRow{H2SO4, "H2SO4", false, 98.08f},
                                         TCatalogRow{Na2CO3, "Na2CO3", false, 105.99f}));

TEST_F(CalcTest, ChoosingAgainClearsTheChartAndPreselectsTheSubstance) {
  Choose(Na2CO3);
  window.Mass = 106;
  window.Moles = 1;
  window.Particles = 6.02e23f;
  window.CalcPending = true;
  Choose(He);
  // The second dialog opens before helium is picked, so it still has the button of the earlier
  // choice, Na2CO3, checked.
  EXPECT_EQ(services.DialogsRun[1].ChecksOnOpen.at(507), 1);
  EXPECT_EQ(services.DialogsRun[1].ChecksOnOpen.at(501), 0);
  EXPECT_EQ(window.Mass + window.Moles + window.Particles + window.Volume, 0.0f);
  EXPECT_STREQ(window.Formula, "He");
  // Index 3 held the C of "Na2CO3". "He" with its NUL ends at index 2, so a plain string copy
  // would leave the C there.
  EXPECT_EQ(window.Formula[3], '\0');  // no trace of the longer formula
  EXPECT_FALSE(window.CalcPending);

  // OK without picking a button keeps the preselected substance, helium.
  services.DialogAnswers.push_back(TDialogAnswer::PressOk());
  ASSERT_TRUE(window.NewSubstance());
  EXPECT_EQ(window.SubstanceIndex, He);
}

TEST_F(CalcTest, CancelledChoiceChangesNothing) {
  Choose(H2);
  window.Volume = 44.8f;
  window.CalcPending = true;
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  EXPECT_FALSE(window.NewSubstance());
  EXPECT_EQ(window.SubstanceIndex, H2);
  EXPECT_STREQ(window.Formula, "H2");
  EXPECT_EQ(window.Volume, 44.8f);
  EXPECT_TRUE(window.CalcPending);
  EXPECT_TRUE(window.HaveSubstance);

  // In a new window a cancelled first choice leaves it without a substance.
  TDrawWindow fresh(nullptr);
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  EXPECT_FALSE(fresh.NewSubstance());
  EXPECT_FALSE(fresh.HaveSubstance);
}

TEST_F(CalcTest, FontsPensAndTiles) {
  EXPECT_EQ(window.LargeFont.FaceName(), "HELVE");
  EXPECT_EQ(window.LargeFont.Height(), 30);
  EXPECT_EQ(window.SmallFont.Height(), 20);
  EXPECT_EQ(window.SmallFont.Weight(), 400);
  EXPECT_EQ(window.ThickPen.Width(), 3);
  EXPECT_EQ(window.ThinPen.Width(), 1);
  EXPECT_EQ(window.ThickPen.Color(), TColor::Black);
  // In tile order: the loop uses the tile number as index, so a new tile needs its name at the
  // same place here.
  const char* names[] = {"HBIT", "HEBIT", "CBIT", "OBIT", "NABIT", "CLBIT", "SBIT"};
  for (int tile = 0; tile < ElementTileCount; ++tile) {
    ASSERT_NE(window.ElementBitmaps[tile], nullptr);
    EXPECT_EQ(window.ElementBitmaps[tile]->Name(), names[tile]);
    EXPECT_EQ(window.ElementBitmaps[tile]->Width(), 64);
    EXPECT_EQ(window.ElementBitmaps[tile]->Height(), 64);
  }
}

}  // namespace
}  // namespace calc_test
