#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/DrawWindow.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "practice/FactorExercise.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/QtKeyboardFixture.h"

namespace {

TEST_F(QtKeyboardOnlyTest, AWholeManualChart) {
  TPracticeWindow& window = BuildSulfurDioxide();
  ASSERT_TRUE(window.QuestionActive);
  EXPECT_EQ(Count("Goody for you!!"), 1);
  EXPECT_TRUE(FocusComesTo(PeerWidget(&window)));  // back after the message box

  PickTheRightFactors(window);

  EXPECT_TRUE(IsChartComplete(window));
  EXPECT_EQ(Count("Hooray!!!"), 3);
  EXPECT_EQ(Count("Warning!!!"), 0);
  EXPECT_EQ(Unexpected, 0);
}

TEST_F(QtKeyboardOnlyTest, AWholeAutoChart) {
  Menu(Qt::Key_M, Qt::Key_A);  // "&Mode", "&Auto"
  ASSERT_TRUE(Frame->AutoMode);
  // H2O, two down from the first.
  Press(Qt::Key_F2, Qt::NoModifier, {Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})});
  TDrawWindow& window = *Frame->DrawWindow;
  ASSERT_EQ(Frame->GetClientWindow(), &window);
  ASSERT_EQ(window.SubstanceIndex, 2);

  Menu(Qt::Key_C, Qt::Key_M, {Keys({Qt::Key_Return}, "36")});  // "New &Mass"
  EXPECT_FLOAT_EQ(window.Mass, 36.0f);
  ASSERT_TRUE(window.CalcPending);
  Menu(Qt::Key_C, Qt::Key_C, {ConvertTo(512)});  // "&Calculate" to moles
  EXPECT_NE(window.Moles, 0.0f);
  Menu(Qt::Key_C, Qt::Key_C, {ConvertTo(513)});  // to molecules
  EXPECT_NE(window.Particles, 0.0f);

  EXPECT_FALSE(window.CalcPending);  // the chart of a liquid is complete
  EXPECT_EQ(Unexpected, 0);
}

}  // namespace
