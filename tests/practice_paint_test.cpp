/*
 * Paints the practice window into a recorded drawing log and checks the texts, tiles, boxes and
 * bars found there by exact position, font, colour and pen. A test first brings the window into a
 * state by choosing a substance, clicking tiles or posing a question, then takes the log, then
 * searches it, so later clicks do not show in a log already taken. Expected rows are built piece
 * by piece in a TExpectedRow, whose x runs on by measured text widths; the expectations therefore
 * follow the font instead of fixed columns. The chart tests add a given quantity before they
 * paint.
 */
#include <vector>

#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

using Texts = std::vector<TTextAt>;

// Where the running weight stands, after its caption.
int WeightX() { return 50 + Width("Current weight  =  ", Large); }

// Matches y exactly and counts captions along with values. On row 110 the caption "Number of times
// clicked :" is one text by itself, so a result of 1 there means that no tile has a count under
// it.
int TextsOnRow(const TDrawLog& log, int y) {
  int count = 0;
  for (const TDrawOp& op : TextsOf(log)) count += op.Y == y;
  return count;
}

TEST_F(PracticeTest, GfmScreenShowsTheSubstanceLineTilesAndWeight) {
  Choose(AmmoniumCarbonate);
  TDrawLog log = PaintLog();
  // Each character of the formula moves x by its own width; the digits are
  // small and 13 lower.
  TExpectedRow line(200);
  line.Move("Substance: ", 10, Large).Formula("(NH4)2CO3", 10, Large, 13, Small);
  EXPECT_TRUE(HasRun(TextsAt(log), line.Texts));
  EXPECT_EQ(DrawnText(log, "4").FontHeight, Small);
  EXPECT_EQ(DrawnText(log, "(").FontHeight, Large);

  // One picture for each element of (NH4)2CO3, in the order H, C, N, O and not in formula order.
  // The tiles stand 80 apart from x 180, which gives 180, 260, 340 and 420. For a blit, X2 and Y2
  // hold the size; for a rectangle they hold the far corner.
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

  TExpectedRow weight(50);
  // Move steps x past the text it adds, while Stay leaves x where it is, so Stay suits the last
  // piece of a row. The "0" is the weight before any click, and it lands at the x that WeightX()
  // gives.
  weight.Move("Current weight  =  ", 200, Large).Move("0", 200, Large).Stay(" grams/mole", 200, Large);
  EXPECT_TRUE(HasRun(TextsAt(log), weight.Texts));
  EXPECT_EQ(DrawnText(log, "Current weight  =  ").FontHeight, Large);
  const TDrawOp* find = FindText(log, "Find the gram formula mass.");
  // Must stop the test here, as the lines after it read through the pointer.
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
  // The third tile: 180 + 2 * 80.
  EXPECT_EQ(blits[2].X, 340);
}

TEST_F(PracticeTest, CountsAndWeightFollowTheClicks) {
  Choose(NaClO3);
  // Tiles are numbered from 1. In NaClO3 tile 1 is oxygen and tile 2 sodium, so three clicks and
  // one click give 3 * 16 + 22.99 = 70.99, which is shown with three digits as 71. The counts
  // stand 30 to the right of their tile's left edge: 180 + 30 and 260 + 30.
  for (int i = 0; i < 3; ++i) ClickTile(1);
  ClickTile(2);
  TDrawLog log = PaintLog();
  const TDrawOp* three = FindTextAt(log, "3", 210, 110);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->FontHeight, Small);
  EXPECT_EQ(three->Color, (TColor{0, 0, 255}));
  EXPECT_NE(FindTextAt(log, "1", 290, 110), nullptr);
  EXPECT_NE(FindTextAt(log, "71", WeightX(), 200), nullptr);  // 48 + 22.99
}

TEST_F(PracticeTest, WeightAfterThreeOxygens) {
  Choose(NaClO3);
  for (int i = 0; i < 3; ++i) ClickTile(1);
  // Looks for the caption together with the value, so a 48 drawn elsewhere on the screen cannot
  // satisfy the test.
  EXPECT_TRUE(HasRun(TextsAt(PaintLog()), {{"Current weight  =  ", 50, 200, Large}, {"48", WeightX(), 200, Large}}));
}

TEST_F(PracticeTest, CountsVanishAfterTheReset) {
  Choose(SO2);
  // Tile 2 of SO2 is oxygen. Four clicks make 64, still under 64.06; the fifth makes 80, which is
  // past it, and the weight and the counts start again from zero.
  for (int i = 0; i < 5; ++i) ClickTile(2);
  TDrawLog log = PaintLog();
  EXPECT_EQ(TextsOnRow(log, 110), 1);
  EXPECT_NE(FindTextAt(log, "0", WeightX(), 200), nullptr);
}

// The exercise screen of SO2 with 2 moles given and grams asked.
class PracticeChartTest : public PracticeTest {
 protected:
  // Choose has to come first, because a new substance clears the chart and would wipe the 2 moles.
  // The quantity is put in both Moles, the chart's entry, and CurrentMoles. Pose takes the kind
  // asked for first and the kind given second.
  void PoseMolesToGrams(unsigned substance) {
    Choose(substance);
    window.Moles = window.CurrentMoles = 2;
    Pose(KindMass, KindMoles);
  }
};

TEST_F(PracticeChartTest, GfmRowHeadingsAndTransparentText) {
  PoseMolesToGrams(SO2);
  TDrawLog log = PaintLog();
  TExpectedRow gfm(175);
  gfm.Move("GFM: ", 45, Large).Move("64.1", 45, Large);
  // The gap before the unit is a plain step of 5 and not a space in the text, so the row's x is
  // moved by hand.
  gfm.X += 5;
  gfm.Stay("g/mol", 45, Large);
  EXPECT_TRUE(HasRun(TextsAt(log), gfm.Texts));
  const TDrawOp gfmCaption = DrawnText(log, "GFM: ");
  EXPECT_EQ(gfmCaption.Color, TColor::Black);
  EXPECT_EQ(gfmCaption.FontHeight, Large);
  for (const TDrawOp& op : TextsOf(log)) {
    // Leaves out the texts above the GFM row, whose background mode this test does not pin down.
    if (op.Y >= 45) {
      EXPECT_EQ(op.BackgroundMode, TRANSPARENT) << op.Text;
    }
  }
  TExpectedRow headings(10);
  // The trailing spaces belong to the headings: their width sets where the next heading begins, so
  // trimming one would shift those after it.
  headings.Move("Mass(g) :     ", 75, Large).Move("Moles:         ", 75, Large).Move("Molecules:          ", 75, Large);
  headings.Stay("Volume(l) :", 75, Large);
  EXPECT_TRUE(HasRun(TextsAt(log), headings.Texts));
  EXPECT_EQ(DrawnText(log, "Mass(g) :     ").Color, (TColor{255, 0, 255}));
  const TDrawOp* moles = FindTextAt(log, "2", ChartColumn(KindMoles), 105);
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
  // The top row from left to right, then the bottom row, which is also the order of drawing the
  // loop below relies on. The corners are left, top, right and bottom.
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
  // The frames are drawn with a pen 3 wide, so this also shows that the thick pen is not carried
  // over to the bars.
  for (const TDrawOp& line : OpsOf(log, TDrawOp::LineOp)) EXPECT_EQ(line.PenWidth, 1);

  // Each bar is as long as the quantity over or under it; the " 1 mol"
  // texts do not count.
  TExpectedRow topLeft(10), topMiddle(125), bottomLeft(10), bottomMiddle(125);
  topLeft.Move("64.1", 180, Small).Move(" grams", 180, Small);
  topMiddle.Move("6.02 x 10", 184, Small).Move("23", 177, Small).Move(" molecules ", 184, Small);
  bottomLeft.Move("64.1", 260, Small).Move(" grams", 260, Small);
  bottomMiddle.Move("6.02 x 10", 260, Small).Move("23", 253, Small).Move(" molecules ", 260, Small);
  // The litres are one text with no exponent, so the bar's end is the start plus a single width.
  const int litersEnd = 385 + Width("22.4 liters", Small);
  std::vector<TBar> bars = BarsOf(log);
  // At least six, not exactly six: the fraction of the given quantity draws a bar of its own after
  // those of the boxes. The check also keeps begin() + 6 inside the vector.
  ASSERT_GE(bars.size(), 6u);
  EXPECT_EQ(std::vector<TBar>(bars.begin(), bars.begin() + 6),
            (std::vector<TBar>{{10, 200, topLeft.X, 200, 1},
                               {125, 203, topMiddle.X, 203, 1},
                               {385, 200, litersEnd, 200, 1},
                               {10, 255, bottomLeft.X, 255, 1},
                               {125, 255, bottomMiddle.X, 255, 1},
                               {385, 255, litersEnd, 255, 1}}));

  Texts texts = TextsAt(log);
  Texts wanted = topLeft.Texts;
  // The quantity comes before its " 1 mol" in the run. That holds for the bottom row too, although
  // there the " 1 mol" stands above the bar, at y 235 against 260.
  wanted.push_back({" 1 mol", 10, 203, Small});
  EXPECT_TRUE(HasRun(texts, wanted));
  const TDrawOp grams = DrawnText(log, " grams");
  EXPECT_EQ(grams.Color, (TColor{0, 255, 0}));
  EXPECT_EQ(grams.FontHeight, Small);
  // Avogadro's number split, with its exponent 7 higher.
  wanted = topMiddle.Texts;
  wanted.push_back({"      1 mol", 125, 204, Small});
  EXPECT_TRUE(HasRun(texts, wanted));
  EXPECT_TRUE(HasRun(texts, {{"22.4 liters", 385, 180, Small}, {" 1 mol", 390, 203, Small}}));
  // The bottom row: quantities below their bars.
  wanted = bottomLeft.Texts;
  wanted.push_back({" 1 mol", 10, 235, Small});
  EXPECT_TRUE(HasRun(texts, wanted));
  wanted = bottomMiddle.Texts;
  wanted.push_back({"      1 mol", 125, 235, Small});
  EXPECT_TRUE(HasRun(texts, wanted));
  EXPECT_TRUE(HasRun(texts, {{"22.4 liters", 385, 260, Small}, {" 1 mol", 390, 235, Small}}));
}

// Where the particle word of a factor box stands: after Avogadro's number
// and its raised exponent.
int ParticleUnitX() { return 125 + Width("6.02 x 10", Small) + Width("23", Small); }

TEST_F(PracticeChartTest, SolidHasNoVolumeHeading) {
  PoseMolesToGrams(CaS);
  TDrawLog log = PaintLog();
  EXPECT_EQ(FindText(log, "Volume(l) :"), nullptr);
  EXPECT_NE(FindText(log, "Formula Units :     "), nullptr);
  // The factor box has its own shorter label, different from the heading's words, and it is
  // matched character for character with its spaces.
  EXPECT_TRUE(HasRun(TextsAt(log), {{" form unts ", ParticleUnitX(), 184, Small}}));
}

TEST_F(PracticeChartTest, SulfurCountsAtoms) {
  Choose(Sulfur);
  window.Mass = 64;
  Pose(KindParticles, KindMass);
  TDrawLog log = PaintLog();
  EXPECT_NE(FindText(log, "Atoms:              "), nullptr);
  Texts texts = TextsAt(log);
  TExpectedRow question(20);
  // Ends at the words before the given quantity, since this test is about the particle word; it
  // has to appear in the question and in both middle boxes.
  question.Move("How many ", 140, Large).Move(" atoms ", 140, Large).Move("are there in ", 140, Large);
  EXPECT_TRUE(HasRun(texts, question.Texts));
  EXPECT_TRUE(HasRun(texts, {{" atoms ", ParticleUnitX(), 184, Small}}));
  EXPECT_TRUE(HasRun(texts, {{" atoms ", ParticleUnitX(), 260, Small}}));
}

TEST_F(PracticeChartTest, QuestionLineAndGivenFraction) {
  Choose(H2);
  window.Moles = window.CurrentMoles = 2;
  Pose(KindVolume, KindMoles);
  TDrawLog log = PaintLog();
  Texts texts = TextsAt(log);
  TExpectedRow question(20);
  question.Move("How many ", 140, Large).Move("liters ", 140, Large).Move("are there in ", 140, Large);
  question.Move("2", 140, Large).Move(" moles ", 140, Large).Move("of ", 140, Large);
  // Here the digit keeps the large font and drops by 5, unlike the substance line at the top of
  // the first screen, where it is small and drops by 13.
  question.Formula("H2", 140, Large, 5, Large).Stay(" ?", 140, Large);
  EXPECT_TRUE(HasRun(texts, question.Texts));
  EXPECT_EQ(DrawnText(log, "How many ").Color, TColor::Black);
  EXPECT_EQ(DrawnText(log, "How many ").FontHeight, Large);
  // The 1 does not move x: the bar spans the given quantity from x 5.
  TExpectedRow given(5);
  given.BarFrom(340).Stay("  1", 340, Small).Move("2", 320, Small).Move(" mol ", 320, Small);
  given.Formula("H2", 320, Small, 5, Small).BarTo(340, 1);
  EXPECT_TRUE(HasRun(texts, given.Texts));
  const TDrawOp one = DrawnText(log, "  1");
  EXPECT_EQ(one.FontHeight, Small);
  EXPECT_EQ(one.Color, TColor::Black);
  // The given fraction is drawn after the factor boxes, so its bar is the last one in the log.
  EXPECT_EQ(BarsOf(log).back(), given.Bars.back());
}

TEST_F(PracticeChartTest, LargeGivenValueHasItsExponentRaisedInTheQuestion) {
  Choose(Sulfur);
  window.Particles = 3e22f;
  Pose(KindMass, KindParticles);
  TDrawLog log = PaintLog();
  // In the question the exponent is large, 5 higher, and moves x.
  TExpectedRow question(20);
  question.Move("How many ", 140, Large).Move("grams ", 140, Large).Move("are there in ", 140, Large);
  question.Move("3 x 10", 140, Large).Move("22", 135, Large).Move(" atoms ", 140, Large);
  EXPECT_TRUE(HasRun(TextsAt(log), question.Texts));
  // In the chart the exponent is small and 7 higher.
  const int column = ChartColumn(KindParticles);
  EXPECT_TRUE(
      HasRun(TextsAt(log), {{"3 x 10", column, 105, Large}, {"22", column + Width("3 x 10", Large), 98, Small}}));
}

TEST_F(PracticeChartTest, EmptyEntriesStayBlank) {
  PoseMolesToGrams(SO2);
  // An entry of 0 stands for a quantity not yet known and draws no text, not a "0".
  EXPECT_EQ(TextsOnRow(PaintLog(), 105), 1);  // only the moles
}

}  // namespace
}  // namespace practice_test
