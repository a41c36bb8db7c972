#include <vector>

#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

using Texts = std::vector<TTextAt>;

constexpr int Large = 30;
constexpr int Small = 20;

int TextsOnRow(const TDrawLog& log, int y) {
  int count = 0;
  for (const TDrawOp& op : TextsOf(log)) count += op.Y == y;
  return count;
}

TEST_F(PracticeTest, GfmScreenShowsTheSubstanceLineTilesAndWeight) {
  Choose(AmmoniumCarbonate);
  TDrawLog log = PaintLog();
  EXPECT_TRUE(HasRun(TextsAt(log), {{"Substance: ", 200, 10},
                                    {"(", 365, 10},
                                    {"N", 380, 10},
                                    {"H", 395, 10},
                                    {"4", 410, 23},
                                    {")", 420, 10},
                                    {"2", 435, 23},
                                    {"C", 445, 10},
                                    {"O", 460, 10},
                                    {"3", 475, 23}}));
  EXPECT_EQ(DrawnText(log, "4").FontHeight, Small);
  EXPECT_EQ(DrawnText(log, "(").FontHeight, Large);

  std::vector<TDrawOp> blits = OpsOf(log, TDrawOp::BlitOp);
  ASSERT_EQ(blits.size(), 4u);
  const char* names[] = {"HBIT", "CBIT", "NBIT", "OBIT"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(blits[k].Text, names[k]);
    EXPECT_EQ(blits[k].X, 180 + 80 * k);
    EXPECT_EQ(blits[k].Y, 40);
    EXPECT_EQ(blits[k].X2, 64);
    EXPECT_EQ(blits[k].Y2, 64);
  }

  EXPECT_TRUE(HasRun(TextsAt(log), {{"Current weight  =  ", 50, 200}, {"0", 335, 200}, {" grams/mole", 350, 200}}));
  EXPECT_EQ(DrawnText(log, "Current weight  =  ").FontHeight, Large);
  const TDrawOp* find = FindText(log, "Find the gram formula mass.");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->X, 5);
  EXPECT_EQ(find->Y, 130);
  EXPECT_EQ(find->FontHeight, Small);
  const TDrawOp* symbols = FindText(log, "Click on the symbols the number of times you want to use them.");
  ASSERT_NE(symbols, nullptr);
  EXPECT_EQ(symbols->Color, (TColor{255, 0, 0}));
  const TDrawOp* clicked = FindText(log, "Number of times clicked :");
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(clicked->Y, 110);
  EXPECT_EQ(clicked->Color, (TColor{0, 0, 255}));
  EXPECT_EQ(TextsOnRow(log, 110), 1);  // no counts yet
}

TEST_F(PracticeTest, TilesOfTheOwnElementsComeFromTheirOwnPictures) {
  Choose(CalciumNitrate);
  std::vector<TDrawOp> blits = OpsOf(PaintLog(), TDrawOp::BlitOp);
  ASSERT_EQ(blits.size(), 3u);
  EXPECT_EQ(blits[0].Text, "NBIT");
  EXPECT_EQ(blits[1].Text, "OBIT");
  EXPECT_EQ(blits[2].Text, "CABIT");
  EXPECT_EQ(blits[2].X, 340);
}

TEST_F(PracticeTest, CountsAndWeightFollowTheClicks) {
  Choose(NaClO3);
  for (int i = 0; i < 3; ++i) ClickTile(1);
  ClickTile(2);
  TDrawLog log = PaintLog();
  const TDrawOp* three = FindTextAt(log, "3", 210, 110);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->FontHeight, Small);
  EXPECT_EQ(three->Color, (TColor{0, 0, 255}));
  EXPECT_NE(FindTextAt(log, "1", 290, 110), nullptr);
  EXPECT_NE(FindTextAt(log, "71", 335, 200), nullptr);  // 48 + 22.99
}

TEST_F(PracticeTest, WeightAfterThreeOxygens) {
  Choose(NaClO3);
  for (int i = 0; i < 3; ++i) ClickTile(1);
  EXPECT_TRUE(HasRun(TextsAt(PaintLog()), {{"Current weight  =  ", 50, 200}, {"48", 335, 200}}));
}

TEST_F(PracticeTest, CountsVanishAfterTheReset) {
  Choose(SO2);
  for (int i = 0; i < 5; ++i) ClickTile(2);
  TDrawLog log = PaintLog();
  EXPECT_EQ(TextsOnRow(log, 110), 1);
  EXPECT_NE(FindTextAt(log, "0", 335, 200), nullptr);
}

// The exercise screen of SO2 with 2 moles given and grams asked.
class PracticeChartTest : public PracticeTest {
 protected:
  void PoseMolesToGrams(unsigned substance) {
    Choose(substance);
    window.Moles = window.CurrentMoles = 2;
    Pose(KindMass, KindMoles);
  }
};

TEST_F(PracticeChartTest, GfmRowHeadingsAndTransparentText) {
  PoseMolesToGrams(SO2);
  TDrawLog log = PaintLog();
  EXPECT_TRUE(HasRun(TextsAt(log), {{"GFM: ", 175, 45}, {"64.1", 250, 45}, {"g/mol", 315, 45}}));
  const TDrawOp gfm = DrawnText(log, "GFM: ");
  EXPECT_EQ(gfm.Color, TColor::Black);
  EXPECT_EQ(gfm.FontHeight, Large);
  for (const TDrawOp& op : TextsOf(log)) {
    if (op.Y >= 45) {
      EXPECT_EQ(op.BackgroundMode, TRANSPARENT) << op.Text;
    }
  }
  EXPECT_TRUE(HasRun(TextsAt(log), {{"Mass(g) :     ", 10, 75},
                                    {"Moles:         ", 220, 75},
                                    {"Molecules:          ", 445, 75},
                                    {"Volume(l) :", 745, 75}}));
  EXPECT_EQ(DrawnText(log, "Mass(g) :     ").Color, (TColor{255, 0, 255}));
  const TDrawOp* moles = FindTextAt(log, "2", 220, 105);
  ASSERT_NE(moles, nullptr);
  EXPECT_EQ(moles->Color, (TColor{255, 0, 0}));
  const TDrawOp* hint = FindText(log, "Click on the conversion factors you want to use above.");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->X, 20);
  EXPECT_EQ(hint->Y, 290);
  EXPECT_EQ(hint->FontHeight, Small);
}

TEST_F(PracticeChartTest, FactorBoxesWithThickFramesAndThinBars) {
  PoseMolesToGrams(SO2);
  TDrawLog log = PaintLog();
  struct Box {
    int Left, Top, Right, Bottom;
  };
  const Box boxes[] = {{5, 175, 115, 225}, {120, 175, 375, 225}, {380, 175, 490, 225},
                       {5, 230, 115, 280}, {120, 230, 375, 280}, {380, 230, 490, 280}};
  std::vector<TDrawOp> rects = OpsOf(log, TDrawOp::RectangleOp);
  ASSERT_EQ(rects.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rects[i].X, boxes[i].Left);
    EXPECT_EQ(rects[i].Y, boxes[i].Top);
    EXPECT_EQ(rects[i].X2, boxes[i].Right);
    EXPECT_EQ(rects[i].Y2, boxes[i].Bottom);
    EXPECT_EQ(rects[i].PenWidth, 3);
  }
  for (const TDrawOp& line : OpsOf(log, TDrawOp::LineOp)) EXPECT_EQ(line.PenWidth, 1);

  // Top left: 64.1 grams over " 1 mol", green.
  Texts texts = TextsAt(log);
  EXPECT_TRUE(HasRun(texts, {{"64.1", 10, 180}, {" grams", 50, 180}}));
  EXPECT_TRUE(HasRun(texts, {{" 1 mol", 10, 203}}));
  const TDrawOp grams = DrawnText(log, " grams");
  EXPECT_EQ(grams.Color, (TColor{0, 255, 0}));
  EXPECT_EQ(grams.FontHeight, Small);
  std::vector<TDrawOp> lines = OpsOf(log, TDrawOp::LineOp);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].X2, 10);
  EXPECT_EQ(lines[0].Y2, 200);
  EXPECT_EQ(lines[0].X, 110);
  EXPECT_EQ(lines[0].Y, 200);

  // Top middle: Avogadro's number split, with its exponent 7 higher.
  EXPECT_TRUE(HasRun(texts, {{"6.02 x 10", 125, 184}, {"23", 215, 177}, {" molecules ", 235, 184}}));
  EXPECT_TRUE(HasRun(texts, {{"      1 mol", 125, 204}}));
  EXPECT_TRUE(HasRun(texts, {{"22.4 liters", 385, 180}}));
  EXPECT_TRUE(HasRun(texts, {{" 1 mol", 390, 203}}));
  // The bottom row: quantities below their bars.
  EXPECT_TRUE(HasRun(texts, {{"64.1", 10, 260}, {" grams", 50, 260}, {" 1 mol", 10, 235}}));
  EXPECT_TRUE(
      HasRun(texts, {{"6.02 x 10", 125, 260}, {"23", 215, 253}, {" molecules ", 235, 260}, {"      1 mol", 125, 235}}));
  EXPECT_TRUE(HasRun(texts, {{"22.4 liters", 385, 260}, {" 1 mol", 390, 235}}));
}

TEST_F(PracticeChartTest, SolidHasNoVolumeHeading) {
  PoseMolesToGrams(CaS);
  TDrawLog log = PaintLog();
  EXPECT_EQ(FindText(log, "Volume(l) :"), nullptr);
  EXPECT_NE(FindText(log, "Formula Units :     "), nullptr);
  EXPECT_TRUE(HasRun(TextsAt(log), {{" form unts ", 235, 184}}));
}

TEST_F(PracticeChartTest, SulfurCountsAtoms) {
  Choose(Sulfur);
  window.Mass = 64;
  Pose(KindParticles, KindMass);
  TDrawLog log = PaintLog();
  EXPECT_NE(FindText(log, "Atoms:              "), nullptr);
  Texts texts = TextsAt(log);
  EXPECT_TRUE(HasRun(texts, {{"How many ", 20, 140}, {" atoms ", 155, 140}, {"are there in ", 260, 140}}));
  EXPECT_TRUE(HasRun(texts, {{" atoms ", 235, 184}}));
  EXPECT_TRUE(HasRun(texts, {{" atoms ", 235, 260}}));
}

TEST_F(PracticeChartTest, QuestionLineAndGivenFraction) {
  Choose(H2);
  window.Moles = window.CurrentMoles = 2;
  Pose(KindVolume, KindMoles);
  TDrawLog log = PaintLog();
  Texts texts = TextsAt(log);
  EXPECT_TRUE(HasRun(texts, {{"How many ", 20, 140},
                             {"liters ", 155, 140},
                             {"are there in ", 260, 140},
                             {"2", 455, 140},
                             {" moles ", 470, 140},
                             {"of ", 575, 140},
                             {"H", 620, 140},
                             {"2", 635, 145},
                             {" ?", 650, 140}}));
  EXPECT_EQ(DrawnText(log, "How many ").Color, TColor::Black);
  EXPECT_EQ(DrawnText(log, "How many ").FontHeight, Large);
  EXPECT_TRUE(HasRun(texts, {{"  1", 5, 340}, {"2", 5, 320}, {" mol ", 15, 320}, {"H", 65, 320}, {"2", 75, 325}}));
  const TDrawOp one = DrawnText(log, "  1");
  EXPECT_EQ(one.FontHeight, Small);
  EXPECT_EQ(one.Color, TColor::Black);
  const TDrawOp bar = OpsOf(log, TDrawOp::LineOp).back();
  EXPECT_EQ(bar.X2, 5);
  EXPECT_EQ(bar.Y2, 340);
  EXPECT_EQ(bar.X, 85);
  EXPECT_EQ(bar.Y, 340);
}

TEST_F(PracticeChartTest, LargeGivenValueHasItsExponentRaisedInTheQuestion) {
  Choose(Sulfur);
  window.Particles = 3e22f;
  Pose(KindMass, KindParticles);
  TDrawLog log = PaintLog();
  EXPECT_TRUE(HasRun(TextsAt(log), {{"How many ", 20, 140},
                                    {"grams ", 155, 140},
                                    {"are there in ", 245, 140},
                                    {"3 x 10", 440, 140},
                                    {"22", 530, 135},
                                    {" atoms ", 560, 140}}));
  EXPECT_EQ(DrawnTextAt(log, "22", 530, 135).FontHeight, Large);
  // In the chart the exponent is small and 7 higher.
  EXPECT_TRUE(HasRun(TextsAt(log), {{"3 x 10", 445, 105}, {"22", 535, 98}}));
  EXPECT_EQ(DrawnTextAt(log, "22", 535, 98).FontHeight, Small);
}

TEST_F(PracticeChartTest, EmptyEntriesStayBlank) {
  PoseMolesToGrams(SO2);
  EXPECT_EQ(TextsOnRow(PaintLog(), 105), 1);  // only the moles
}

}  // namespace
}  // namespace practice_test
