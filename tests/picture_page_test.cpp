// The page that Fit to Window scales, measured: both mode windows are driven
// through their fullest screens, and after each step everything their
// pictures hold is taken in. The union must be the page exactly: a smaller
// page cuts a screen off, a larger one shows every screen smaller than need be.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/PictureView.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "calc/EntryLimits.h"
#include "calc/QuantityKind.h"
#include "calc/SubstanceCatalog.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

namespace {

const char* const KindNames[] = {"mass", "moles", "particles", "volume"};
constexpr unsigned EntryCommands[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME};

// What one drawing op covers, right and bottom exclusive: a text its cell, a
// rectangle or focus frame its corners, a tile its square, a line its path
// widened by half its pen to either side.
TRect Covered(const TDrawOp& op) {
  switch (op.Kind) {
    case TDrawOp::BlitOp:
      return {op.X, op.Y, op.X + op.X2, op.Y + op.Y2};
    case TDrawOp::LineOp: {
      const int before = op.PenWidth / 2;
      const int after = (op.PenWidth + 1) / 2;
      return {std::min(op.X, op.X2) - before, std::min(op.Y, op.Y2) - before, std::max(op.X, op.X2) + after,
              std::max(op.Y, op.Y2) + after};
    }
    default:
      return {op.X, op.Y, op.X2, op.Y2};
  }
}

// The union of the pictures taken in, and what reached its right and bottom
// edges first.
class TPageMeter {
 public:
  void TakeIn(const TWindow& window, const std::string& screen) {
    for (const TDrawOp& op : window.Picture()) {
      if (!op.Draws()) continue;
      const TRect covered = Covered(op);
      Union.left = std::min(Union.left, covered.left);
      Union.top = std::min(Union.top, covered.top);
      if (covered.right > Union.right) {
        Union.right = covered.right;
        RightEdge = screen + ": \"" + op.Text + '"';
      }
      if (covered.bottom > Union.bottom) {
        Union.bottom = covered.bottom;
        BottomEdge = screen + ": \"" + op.Text + '"';
      }
    }
  }

  TRect Union;
  std::string RightEdge;
  std::string BottomEdge;
};

// Scripted services under which the shown window's pending repaint is
// carried out while a dialog or message box is up, as under the real message
// loop, so that what the student sees behind it is taken in too.
class TPageServices : public TFakeServices {
 public:
  explicit TPageServices(TPageMeter& meter) {
    ShownPainted = [this, &meter](TWindow& window) { meter.TakeIn(window, Screen); };
  }

  std::string Screen;  // what Shown shows, in words
};

// The values typed for a given quantity: the limits the entry accepts and a
// value at every power of ten between them. The widest setups do not lie at
// the limits: a given value and the one worked out from it are widest
// together where both have two-digit exponents, which for most setups is
// somewhere in the middle of the range. The mantissa is one whose products
// with the constants and the gram formula masses keep three figures.
std::vector<std::string> TypedValues(TQuantityKind kind) {
  const TEntryRange range = EntryRange(kind);
  const int lowest = static_cast<int>(std::lround(std::log10(range.Min)));
  const int highest = static_cast<int>(std::lround(std::log10(range.Max)));
  std::vector<std::string> values{"1e" + std::to_string(lowest), "1e" + std::to_string(highest)};
  for (int exponent = lowest; exponent < highest; ++exponent) values.push_back("7.88e" + std::to_string(exponent));
  return values;
}

// The orders of Calculate targets for a chart of the given kind. Calculate
// finds a quantity from the moles when they are known, and the moles from the
// mass; so in these orders each target is found at least once from the given
// value itself, and each chart is completed.
std::vector<std::vector<int>> TargetOrders(TQuantityKind given, bool gas) {
  static const std::vector<std::vector<int>> GasOrders[] = {
      {{KindParticles, KindVolume, KindMoles}},
      {{KindMass, KindParticles, KindVolume}},
      {{KindVolume, KindMass, KindMoles}, {KindMoles, KindMass, KindVolume}},
      {{KindMass, KindMoles, KindParticles},
       {KindParticles, KindMass, KindMoles},
       {KindMoles, KindMass, KindParticles}},
  };
  std::vector<std::vector<int>> orders = GasOrders[given];
  // Without a volume the others come in the same order.
  if (!gas) {
    for (std::vector<int>& order : orders) std::erase(order, KindVolume);
  }
  return orders;
}

// Manual-mode random draws after the given quantity, for each order the
// questions may come in: each asks for an unknown kind from a known one.
void AddQuestionDraws(const std::vector<int>& draws, unsigned known, int kinds, std::vector<std::vector<int>>& all) {
  if (known == (1u << kinds) - 1) {
    all.push_back(draws);
    return;
  }
  for (int asked = 0; asked < kinds; ++asked) {
    if (known & (1u << asked)) continue;
    for (int from = 0; from < kinds; ++from) {
      if (!(known & (1u << from))) continue;
      std::vector<int> next = draws;
      next.push_back(asked);
      next.push_back(from);
      AddQuestionDraws(next, known | (1u << asked), kinds, all);
    }
  }
}

// Enough of those orders to pose between them every question a chart of the
// given kind can come to.
std::vector<std::vector<int>> QuestionOrders(int given, int kinds) {
  std::vector<std::vector<int>> all;
  AddQuestionDraws({}, 1u << given, kinds, all);
  std::set<std::pair<int, int>> posed;
  std::vector<std::vector<int>> orders;
  for (const std::vector<int>& draws : all) {
    bool posesNew = false;
    for (size_t i = 0; i < draws.size(); i += 2) posesNew = posed.insert({draws[i], draws[i + 1]}).second || posesNew;
    if (posesNew) orders.push_back(draws);
  }
  return orders;
}

// The draws of the given value, 1 to 100: the smallest and the largest value
// of each kind.
constexpr int ValueDraws[] = {1, 100};

// Where a click picks factor: the middle of its box.
TPoint PointOn(int factor) {
  for (const TFactorBox& box : FactorBoxes) {
    if (box.Factor == factor) return CentreOf(box.Box);
  }
  ADD_FAILURE() << "no box holds factor " << factor;
  return {};
}

class PicturePageTest : public testing::Test {
 protected:
  // After each step the repaint asked for is carried out, as the message loop
  // would, and the picture taken in.
  void Settle(TWindow& window, std::string screen) {
    services.Shown = &window;
    services.Screen = std::move(screen);
    services.PaintShown();
    // What the services record besides is not needed here.
    services.WindowSurfaces.clear();
    services.SurfaceWindows.clear();
    services.Messages.clear();
    services.DialogsRun.clear();
    services.Beeps.clear();
  }

  void Choose(TDrawWindow& window, unsigned index) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(501 + static_cast<int>(index)));
    ASSERT_TRUE(window.NewSubstance());
    window.Invalidate(true);
  }

  // Tabs to tile, drawing the focus frame round it, and presses Space on it.
  void PressTile(int tile) {
    for (int tabs = 0; tabs < MaxTiles && manualWindow.FocusedItem() != tile; ++tabs) manualWindow.EvKeyDown(VK_TAB, 0);
    ASSERT_EQ(manualWindow.FocusedItem(), tile);
    manualWindow.EvKeyDown(VK_SPACE, 0);
  }

  void DriveAuto();
  void DriveAutoChart(const std::string& screen, TQuantityKind given, const std::string& text,
                      const std::vector<int>& order);
  void DriveManual();
  void DriveBuilder(unsigned substance);
  void DriveFocusRound(unsigned substance);
  void DriveExercise(unsigned substance, int given, int value, const std::vector<int>& questions);

  TPageMeter meter;
  TPageServices services{meter};
  TDrawWindow autoWindow{nullptr};
  TPracticeWindow manualWindow{nullptr};
};

void PicturePageTest::DriveAuto() {
  autoWindow.SetupWindow();
  autoWindow.Invalidate(true);
  Settle(autoWindow, "Auto prompt");
  for (unsigned substance = 0; substance < AutoSubstanceCount; ++substance) {
    const TAutoSubstance& row = AutoSubstance(substance);
    const std::string screen = std::string("Auto ") + row.Formula;
    Choose(autoWindow, substance);
    Settle(autoWindow, screen + " start");
    for (int kind = KindMass; kind <= (row.IsGas ? KindVolume : KindParticles); ++kind) {
      const auto given = static_cast<TQuantityKind>(kind);
      for (const std::string& value : TypedValues(given)) {
        for (const std::vector<int>& order : TargetOrders(given, row.IsGas)) {
          DriveAutoChart(screen, given, value, order);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

// Gives a quantity and calculates the others in order until the chart is complete.
void PicturePageTest::DriveAutoChart(const std::string& substanceScreen, TQuantityKind given, const std::string& text,
                                     const std::vector<int>& order) {
  std::string screen = substanceScreen + ", " + KindNames[given] + ' ' + text;
  services.DialogAnswers.push_back(TDialogAnswer::Type(text));
  autoWindow.EvCommand(EntryCommands[given]);
  ASSERT_TRUE(autoWindow.CalcPending) << screen << " refused";
  Settle(autoWindow, screen);
  for (int target : order) {
    screen += std::string(", to ") + KindNames[target];
    services.DialogAnswers.push_back(TDialogAnswer::Check(511 + target));
    autoWindow.EvCommand(CM_CALCULATE);
    Settle(autoWindow, screen);
  }
  ASSERT_FALSE(autoWindow.CalcPending) << screen << ": chart not complete";
}

void PicturePageTest::DriveManual() {
  manualWindow.SetupWindow();
  manualWindow.Invalidate(true);
  Settle(manualWindow, "Manual prompt");
  for (unsigned substance = 0; substance < PracticeSubstanceCount; ++substance) {
    DriveBuilder(substance);
    if (HasFatalFailure()) return;
    DriveFocusRound(substance);
    const int kinds = PracticeSubstance(substance).IsGas ? 4 : 3;
    for (int given = 0; given < kinds; ++given) {
      for (int value : ValueDraws) {
        for (const std::vector<int>& questions : QuestionOrders(given, kinds)) {
          DriveExercise(substance, given, value, questions);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

// Clicks each tile, from the keyboard, until the weight is right or too much.
void PicturePageTest::DriveBuilder(unsigned substance) {
  const TPracticeSubstance& row = PracticeSubstance(substance);
  for (int tile = 0; tile < row.TileCount; ++tile) {
    const std::string screen = std::string("Manual ") + row.Formula + ", tile " + std::to_string(tile + 1);
    Choose(manualWindow, substance);
    Settle(manualWindow, screen);
    // Should the weight come out right, the exercise begins with 1 g given.
    services.RandomNumbers = {KindMass, 0, KindMoles, KindMass};
    for (int clicks = 1; !manualWindow.CalcPending; ++clicks) {
      PressTile(tile);
      if (HasFatalFailure()) return;
      Settle(manualWindow, screen + " clicked " + std::to_string(clicks));
      if (manualWindow.CurrentWeight == 0) break;  // too much: the count starts again
    }
  }
}

// Poses a question and takes the focus frame round the six factor boxes
// from the keyboard.
void PicturePageTest::DriveFocusRound(unsigned substance) {
  const std::string screen = std::string("Manual ") + PracticeSubstance(substance).Formula + ", focus on box ";
  Choose(manualWindow, substance);
  services.RandomNumbers = {KindMass, 0, KindMoles, KindMass};
  manualWindow.CalcPending = true;
  manualWindow.ChooseGiven();
  for (int item = 0; item < FactorBoxCount; ++item) {
    manualWindow.EvKeyDown(VK_TAB, 0);
    Settle(manualWindow, screen + std::to_string(item + 1));
  }
  EXPECT_EQ(manualWindow.FocusedItem(), FactorBoxCount - 1);
}

// Starts the exercise with the given draws and answers every question with
// the right factors until the chart is complete.
void PicturePageTest::DriveExercise(unsigned substance, int given, int value, const std::vector<int>& questions) {
  std::string screen = std::string("Manual ") + PracticeSubstance(substance).Formula + ", " + KindNames[given] +
                       " draw " + std::to_string(value);
  Choose(manualWindow, substance);
  services.RandomNumbers = {given, value - 1};
  services.RandomNumbers.insert(services.RandomNumbers.end(), questions.begin(), questions.end());
  const int unscripted = services.UnscriptedDraws;
  // What a right gram formula mass starts.
  manualWindow.CalcPending = true;
  manualWindow.ChooseGiven();
  while (manualWindow.QuestionActive) {
    screen += std::string(", ") + KindNames[manualWindow.TargetKind] + " from " + KindNames[manualWindow.GivenKind];
    Settle(manualWindow, screen);
    // The answer poses the next question, with a route of its own.
    const std::vector<int> route(manualWindow.Route, std::find(manualWindow.Route, manualWindow.Route + 3, RouteEnd));
    for (int factor : route) {
      manualWindow.EvLButtonUp(0, PointOn(factor));
      Settle(manualWindow, screen);
    }
  }
  ASSERT_EQ(services.UnscriptedDraws, unscripted) << screen << ": more questions than scripted";
  ASSERT_TRUE(services.RandomNumbers.empty()) << screen << ": fewer questions than scripted";
}

TEST_F(PicturePageTest, FitToWindowPageHoldsTheFullestScreensOfBothModesExactly) {
  DriveAuto();
  ASSERT_FALSE(HasFatalFailure());
  DriveManual();
  ASSERT_FALSE(HasFatalFailure());

  EXPECT_GE(meter.Union.left, 0) << "drawn left of the page";
  EXPECT_GE(meter.Union.top, 0) << "drawn above the page";
  EXPECT_EQ(meter.Union.right, TPictureView::Page.cx) << "right edge from " << meter.RightEdge;
  EXPECT_EQ(meter.Union.bottom, TPictureView::Page.cy) << "bottom edge from " << meter.BottomEdge;
}

}  // namespace
