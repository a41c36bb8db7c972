/*
 * Drives the practice window through its substance dialog, tile clicks and commands, and checks
 * the fields it is left with. The dialogs are answered from a queue, so an answer has to be pushed
 * before the call that opens one. Most tests choose a substance first, then disturb that state by
 * a second choice, a cancel or a mode change, and check what was kept and what was cleared.
 */
#include <cstring>

#include "calc/CommandIds.h"
#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

// What the window has to hold after a choice. Gfm is compared exactly, so each literal must be the
// very float that the window stores.
struct SubstanceCase {
  unsigned Index;
  const char* Formula;
  float Gfm;
  bool IsGas;
};

const SubstanceCase SubstanceCases[] = {
    {SO2, "SO2", 64.06f, true},   {AmmoniumCarbonate, "(NH4)2CO3", 96.094f, false}, {NaClO3, "NaClO3", 106.44f, false},
    {H2, "H2", 2.016f, true},     {CalciumNitrate, "Ca(NO3)2", 164.1f, false},      {CaS, "CaS", 72.14f, false},
    {Sulfur, "S", 32.06f, false},
};

TEST_F(PracticeTest, NewSetsTheChosenSubstance) {
  for (const SubstanceCase& c : SubstanceCases) {
    // Fills the buffer with rubbish first, so that the loop below can tell whether the new formula
    // cleared the rest of it. For "S" that means every byte from index 1 on must be zero.
    std::memset(window.Formula, 'x', sizeof window.Formula);
    Choose(c.Index);
    EXPECT_EQ(window.SubstanceIndex, c.Index);
    EXPECT_STREQ(window.Formula, c.Formula);
    for (size_t i = std::strlen(c.Formula); i < sizeof window.Formula; ++i) EXPECT_EQ(window.Formula[i], '\0');
    EXPECT_EQ(window.Gfm, c.Gfm) << c.Formula;
    EXPECT_EQ(window.IsGas, c.IsGas) << c.Formula;
    EXPECT_TRUE(window.HaveSubstance);
    EXPECT_FALSE(window.CalcPending);
  }
  EXPECT_EQ(services.DialogsRun.back().TemplateName, "MANUAL");
}

TEST_F(PracticeTest, NewOpensOnTheCurrentSubstance) {
  Choose(CalciumNitrate);
  services.DialogAnswers.push_back(TDialogAnswer::PressOk());
  ASSERT_TRUE(window.NewSubstance());
  const TDialogRun& run = services.DialogsRun.back();
  // The radio ids follow the order of the substance table, so calcium nitrate, the fifth, is 505.
  // The other six must be unchecked.
  for (int id = 501; id <= 507; ++id) EXPECT_EQ(run.ChecksOnOpen.at(id), id == 505 ? 1 : 0) << id;
  EXPECT_EQ(window.SubstanceIndex, CalciumNitrate);
}

TEST_F(PracticeTest, NewHalfwayStartsAgainWithAnEmptyChart) {
  // The clicks add up to one sulfur and two oxygens, 32.06 + 2 * 16 = 64.06. Choosing the same
  // substance again must still clear everything, not be taken as no change.
  Choose(SO2);
  ClickTile(1);
  ClickTile(2);
  ClickTile(2);  // right: the exercise is posed
  ASSERT_TRUE(window.QuestionActive);
  Choose(SO2);
  EXPECT_FALSE(window.CalcPending);
  EXPECT_FALSE(window.QuestionActive);
  EXPECT_FALSE(window.HaveGiven);
  EXPECT_EQ(window.CurrentWeight, 0);
  EXPECT_EQ(window.CurrentMoles, 0);
  for (int clicks : window.TileClicks) EXPECT_EQ(clicks, 0);
  for (float entry : {window.Mass, window.Moles, window.Particles, window.Volume}) EXPECT_EQ(entry, 0);
}

TEST_F(PracticeTest, CancelKeepsEverything) {
  Choose(H2);
  ClickTile(1);
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  EXPECT_FALSE(window.NewSubstance());
  EXPECT_EQ(window.SubstanceIndex, H2);
  EXPECT_STREQ(window.Formula, "H2");
  EXPECT_EQ(window.TileClicks[0], 1);
  // One hydrogen, from the click made before the cancelled dialog.
  EXPECT_FLOAT_EQ(window.CurrentWeight, 1.008f);
}

TEST_F(PracticeTest, CancelBeforeAnyChoiceLeavesThePrompt) {
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  EXPECT_FALSE(window.NewSubstance());
  EXPECT_FALSE(window.HaveSubstance);
}

TEST_F(PracticeTest, HandlesNoneOfTheAutoModeCommands) {
  Choose(SO2);
  for (unsigned id : {CM_NEWMOLES, CM_NEWMASS, CM_RANDOMVALUE, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE}) {
    EXPECT_FALSE(window.HasCommand(id)) << id;
    EXPECT_FALSE(window.EvCommand(id)) << id;
    TCommandEnabler ce(id);
    // Both answers count: the window must return false and also leave the enabler unanswered, so
    // that the command still counts as not handled here.
    EXPECT_FALSE(window.EvCommandEnable(ce)) << id;
    EXPECT_FALSE(ce.Answered()) << id;
  }
}

TEST_F(PracticeTest, ClicksAreIgnoredWhileThePromptShows) {
  Choose(Sulfur);
  ClearForModeChange(window);
  ClickTile(1);
  EXPECT_EQ(window.CurrentWeight, 0);
  EXPECT_TRUE(services.Messages.empty());
}

TEST_F(PracticeTest, AFoundWeightDoesNotComeBackAfterAModeChange) {
  Choose(Sulfur);
  // One click is the whole formula, 32.06, so the success message comes at once. The click after
  // the mode change must not bring it a second time.
  ClickTile(1);
  ASSERT_EQ(services.Messages.size(), 1u);
  ClearForModeChange(window);
  Click(10, 10);  // the weight is still right, but hidden behind the prompt
  EXPECT_EQ(services.Messages.size(), 1u);
  EXPECT_FALSE(window.CalcPending);
}

TEST_F(PracticeTest, PaintShowsOnlyThePromptWithoutASubstance) {
  // In the surface's own font.
  const std::vector<TTextAt> prompt{{"Press F2 to start a new substance.", 200, 5, TRecordingDC::DefaultFontHeight}};
  EXPECT_EQ(TextsAt(PaintLog()), prompt);
  Choose(Sulfur);
  ClearForModeChange(window);
  EXPECT_EQ(TextsAt(PaintLog()), prompt);
}

}  // namespace
}  // namespace practice_test
