#include <string>
#include <vector>

#include "practice/PracticeItems.h"
#include "tests/practice_fixture.h"

namespace practice_test {
namespace {

struct TSeen {
  TAccessibleItem::TRole Role;
  std::string Name;
  bool operator==(const TSeen&) const = default;
};

void PrintTo(const TSeen& seen, std::ostream* os) {
  *os << (seen.Role == TAccessibleItem::Button ? "button " : "text ") << '"' << seen.Name << '"';
}

constexpr TAccessibleItem::TRole Text = TAccessibleItem::StaticText;
constexpr TAccessibleItem::TRole Button = TAccessibleItem::Button;

class PracticeAccessibleTest : public PracticeTest {
 protected:
  std::vector<TSeen> Seen() const {
    std::vector<TSeen> seen;
    for (const TAccessibleItem& item : window.GetAccessibleItems()) seen.push_back({item.Role, item.Name});
    return seen;
  }

  std::string SetupRow() const {
    for (const TAccessibleItem& item : window.GetAccessibleItems()) {
      if (item.Bounds.top == 315) return item.Name;
    }
    return "no setup row";
  }

  // The place of the first button in the window's items.
  size_t FirstButton() const {
    std::vector<TAccessibleItem> items = window.GetAccessibleItems();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].Role == Button) return i;
    }
    return items.size();
  }

  // Sulfur with 64 grams given, asked for atoms: two factors.
  void PoseSulfurQuestion() {
    Choose(Sulfur);
    window.Mass = 64;
    Pose(KindParticles, KindMass);
    PaintLog();
  }
};

TEST_F(PracticeAccessibleTest, TheTileScreenReadsItsLinesThenItsTiles) {
  EXPECT_EQ(Seen(), (std::vector<TSeen>{{Text, "Press F2 to start a new substance."}}));
  Choose(AmmoniumCarbonate);
  EXPECT_EQ(Seen(), (std::vector<TSeen>{
                        {Text, "Substance: ( N H 4 ) 2 C O 3"},
                        {Text, "Current weight equals 0 grams per mole"},
                        {Text, "Find the gram formula mass."},
                        {Text, "Click on the symbols the number of times you want to use them."},
                        {Text, "Number of times clicked: none"},
                        {Button, "H, hydrogen, 1.008"},
                        {Button, "C, carbon, 12.01"},
                        {Button, "N, nitrogen, 14.01"},
                        {Button, "O, oxygen, 16.00"},
                    }));
  std::vector<TAccessibleItem> items = window.GetAccessibleItems();
  TRect tile = TileRect(1);
  EXPECT_EQ(items[6].Bounds.left, tile.left);
  EXPECT_EQ(items[6].Bounds.top, tile.top);
  EXPECT_EQ(items[6].Bounds.right, tile.right);
  EXPECT_EQ(items[6].Bounds.bottom, tile.bottom);

  ClickTile(1);
  ClickTile(1);
  ClickTile(4);
  std::vector<TSeen> seen = Seen();
  EXPECT_EQ(seen[1].Name, "Current weight equals 18 grams per mole");
  EXPECT_EQ(seen[4].Name, "Number of times clicked: H 2, O 1");
}

TEST_F(PracticeAccessibleTest, TheQuestionScreenReadsChartQuestionSetupAndFactors) {
  PoseSulfurQuestion();
  EXPECT_EQ(Seen(), (std::vector<TSeen>{
                        {Text, "Substance: the element S"},
                        {Text, "Gram formula mass: 32.1 grams per mole"},
                        {Text, "Mass: 64 grams"},
                        {Text, "How many atoms are there in 64 grams of S?"},
                        {Text, "Click on the conversion factors you want to use above."},
                        {Text, "64 grams S"},
                        {Button, "32.1 grams over 1 mol"},
                        {Button, "6.02 times 10 to the 23 atoms over 1 mol"},
                        {Button, "22.4 liters over 1 mol"},
                        {Button, "1 mol over 32.1 grams"},
                        {Button, "1 mol over 6.02 times 10 to the 23 atoms"},
                        {Button, "1 mol over 22.4 liters"},
                    }));
}

TEST_F(PracticeAccessibleTest, PicksAddToTheSetupRowUntilTheNextRepaint) {
  PoseSulfurQuestion();
  ClickFactor(MolesToParticles);  // refused: nothing drawn
  EXPECT_EQ(SetupRow(), "64 grams S");
  ClickFactor(GramsToMoles);
  EXPECT_EQ(SetupRow(), "64 grams S times 1 mol over 32.1 grams");

  // The last factor, as its pick draws it, and the answer.
  window.Particles = static_cast<float>(6.023e23 * (64 / 32.06));
  TRecordingDC dc;
  window.DrawPickedFactor(MolesToParticles, dc);
  window.DrawAnswer(MolesToParticles, dc);
  EXPECT_EQ(SetupRow(),
            "64 grams S times 1 mol over 32.1 grams times 6.02 times 10 to the 23 atoms over 1 mol equals 1.2 times 10 "
            "to the 24 atoms S");

  PaintLog();
  EXPECT_EQ(SetupRow(), "64 grams S");
}

TEST_F(PracticeAccessibleTest, TheKeyboardFocusIsTheFocusedItem) {
  PoseSulfurQuestion();
  size_t first = FirstButton();
  for (const TAccessibleItem& item : window.GetAccessibleItems()) EXPECT_FALSE(item.Focused) << item.Name;
  Key(VK_TAB);
  Key(VK_TAB);
  std::vector<TAccessibleItem> items = window.GetAccessibleItems();
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].Focused, i == first + 1) << items[i].Name;
}

TEST_F(PracticeAccessibleTest, PressingAButtonClicksItsCentreAndPressingAnythingElseDoesNothing) {
  PoseSulfurQuestion();
  size_t first = FirstButton();
  window.PressAccessibleItem(0);  // the substance line
  window.PressAccessibleItem(first + FactorBoxCount);  // past the end
  EXPECT_EQ(window.Step, 0);
  EXPECT_TRUE(services.Messages.empty());

  window.PressAccessibleItem(first + 1);  // atoms over 1 mol: not yet
  EXPECT_EQ(Captions(), std::vector<std::string>{"Warning!!!"});
  window.PressAccessibleItem(first + 3);  // 1 mol over 32.1 grams
  EXPECT_EQ(window.Step, 1);
  EXPECT_EQ(SetupRow(), "64 grams S times 1 mol over 32.1 grams");
}

TEST_F(PracticeAccessibleTest, AFinishedChartHasNoButtonsAndAPromptNothingElse) {
  Choose(Sulfur);
  window.Mass = 64;
  window.Moles = 2;
  window.Particles = 1.2e24f;
  window.CalcPending = true;
  window.HaveGiven = true;
  window.Calculate();  // reports the finished chart
  EXPECT_EQ(FirstButton(), window.GetAccessibleItems().size());
  EXPECT_EQ(Seen()[4].Name, "Atoms: 1.2 times 10 to the 24");

  ClearForModeChange(window);
  EXPECT_EQ(Seen(), (std::vector<TSeen>{{Text, "Press F2 to start a new substance."}}));
}

// What the window tells a reader's user after each action that changes the
// screen without moving the focus.
TEST_F(PracticeAccessibleTest, AnnouncesTheSubstanceEachPickAndTheRestart) {
  Choose(SO2);
  EXPECT_EQ(window.GetAnnouncement(),
            "Substance: S O 2. Find the gram formula mass. Click on the symbols the number of times you want to use "
            "them.");
  const struct {
    int Tile;  // 0: a click beside the tiles
    unsigned Announcements;
    const char* Last;
  } clicks[] = {
      {2, 1, "O, 1 time. Current weight equals 16 grams per mole."},
      {0, 0, "O, 1 time. Current weight equals 16 grams per mole."},
      {2, 1, "O, 2 times. Current weight equals 32 grams per mole."},
      {2, 1, "O, 3 times. Current weight equals 48 grams per mole."},
      {2, 1, "O, 4 times. Current weight equals 64 grams per mole."},  // 64.0: still below 64.06
      // Too heavy: the pick, then the count started again behind "Boo!!".
      {2, 2, "Start again. Current weight equals 0 grams per mole."},
      {1, 1, "S, 1 time. Current weight equals 32.1 grams per mole."},
      {2, 1, "O, 1 time. Current weight equals 48.1 grams per mole."},
      {2, 1, "O, 2 times. Current weight equals 64.1 grams per mole."},  // right: "Goody for you!!"
  };
  for (const auto& click : clicks) {
    unsigned before = window.GetAnnouncements();
    if (click.Tile) ClickTile(click.Tile);
    else Click(250, 72);
    EXPECT_EQ(window.GetAnnouncements() - before, click.Announcements) << click.Last;
    EXPECT_EQ(window.GetAnnouncement(), click.Last);
  }
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Boo!!", "Goody for you!!"}));
}

TEST_F(PracticeAccessibleTest, AnnouncesEachRightFactorWithTheSetupSoFarAndTheFinishedSetup) {
  PoseSulfurQuestion();
  unsigned before = window.GetAnnouncements();
  ClickFactor(MolesToParticles);  // refused
  EXPECT_EQ(window.GetAnnouncements(), before);
  ClickFactor(GramsToMoles);
  EXPECT_EQ(window.GetAnnouncement(), "Right factor. The setup so far: 64 grams S times 1 mol over 32.1 grams.");
  ClickFactor(MolesToParticles);
  EXPECT_EQ(window.GetAnnouncement(),
            "The setup: 64 grams S times 1 mol over 32.1 grams times 6.02 times 10 to the 23 atoms over 1 mol equals "
            "1.2 times 10 to the 24 atoms S.");
  EXPECT_EQ(window.GetAnnouncements(), before + 2);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Warning!!!", "Hooray!!!"}));
}

}  // namespace
}  // namespace practice_test
