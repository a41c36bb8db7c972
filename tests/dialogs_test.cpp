/*
 * These tests follow a choice or a typed value through a dialog and back. An index becomes an
 * array of checks, the dialog shows and updates them as radio buttons, and the array is turned
 * into an index again. The value field works the same way on a character buffer. The caller owns
 * the array or buffer and reads the result there, while Execute only tells OK (1) from Cancel (2).
 * TFakeServices plays the student, so an answer is queued before each Execute.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/CompoundDialog.h"
#include "dialogs/ConvertDialog.h"
#include "dialogs/IndexChecks.h"
#include "dialogs/InputDialog.h"
#include "tests/support/FakeServices.h"

namespace {

TEST(IndexChecks, IndexBecomesOneCheckAndComesBack) {
  for (unsigned index = 0; index < SubstanceCount; ++index) {
    // Left uninitialised on purpose of the check below: IndexToChecks has to write the zeros as
    // well as the 1.
    int checks[SubstanceCount];
    IndexToChecks(checks, &index);
    for (unsigned i = 0; i < SubstanceCount; ++i) EXPECT_EQ(checks[i], i == index ? 1 : 0) << index;
    // 99 matches no button, so a ChecksToIndex that wrote nothing would fail here.
    unsigned back = 99;
    ChecksToIndex(checks, &back);
    EXPECT_EQ(back, index);
  }
  unsigned target = 3;
  int targetChecks[TargetCount];
  IndexToChecks(targetChecks, &target);
  EXPECT_EQ(targetChecks[3], 1);
  EXPECT_EQ(targetChecks[0] + targetChecks[1] + targetChecks[2], 0);
}

TEST(IndexChecks, IndexOutsideTheButtonsChecksNone) {
  // 7 is the first index past the seven buttons. 4000000000 does not fit a signed 32-bit int and
  // would turn negative there, slipping under an upper bound tested with signed numbers.
  for (unsigned index : {7u, 4000000000u}) {
    int checks[SubstanceCount];
    IndexToChecks(checks, &index);
    for (int check : checks) EXPECT_EQ(check, 0);
  }
  // 4 is a valid substance but one past the four targets, so the limit has to follow the array
  // that is passed.
  unsigned index = 4;
  int checks[TargetCount];
  IndexToChecks(checks, &index);
  for (int check : checks) EXPECT_EQ(check, 0);
}

TEST(IndexChecks, LastCheckedWinsAndNoneKeepsTheIndex) {
  struct Case {
    int Checks[SubstanceCount];
    unsigned Expected;
  } cases[] = {
      {{0, 1, 0, 0, 0, 1, 0}, 5},
      {{1, 0, 0, 0, 0, 0, 0}, 0},
      {{0, 0, 0, 0, 0, 0, 0}, 6},  // unchanged from the starting 6
      {{0, 2, 0, -1, 0, 0, 0}, 6},  // only exactly 1 counts
  };
  for (const Case& c : cases) {
    // Starting from 6 separates the outcomes: 5 and 0 must have been written, while 6 means the
    // index was left alone.
    unsigned index = 6;
    ChecksToIndex(c.Checks, &index);
    EXPECT_EQ(index, c.Expected);
  }
}

class DialogTest : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the fake services outlive the
  // window. Each test gets a new fixture, hence an empty answer queue.
  TFakeServices Fake;
  TWindow Parent{nullptr};
};

TEST_F(DialogTest, SubstanceChoiceOpensOnTheGivenIndexAndReturnsIt) {
  unsigned index = 2;
  int checks[SubstanceCount];
  IndexToChecks(checks, &index);
  Fake.DialogAnswers.push_back(TDialogAnswer::PressOk());
  {
    // The block ends the dialog before the checks are read, so the result must already be in the
    // caller's array.
    TCompoundDialog dialog(&Parent, "AUTO", checks);
    EXPECT_EQ(dialog.Execute(), 1);
  }
  ASSERT_EQ(Fake.DialogsRun.size(), 1u);
  EXPECT_EQ(Fake.DialogsRun[0].TemplateName, "AUTO");
  // Button ids are 501 plus the index, so index 2 opens with 503 checked.
  for (int id = 501; id <= 507; ++id) EXPECT_EQ(Fake.DialogsRun[0].ChecksOnOpen.at(id), id == 503 ? 1 : 0);
  ChecksToIndex(checks, &index);
  EXPECT_EQ(index, 2u);
}

TEST_F(DialogTest, SubstanceChoiceReturnsTheButtonChecked) {
  unsigned index = 0;
  int checks[SubstanceCount];
  IndexToChecks(checks, &index);
  // Button 506 is index 506 - 501 = 5. The array opened with index 0 checked, and that check has
  // to be gone or be outranked by the later one.
  Fake.DialogAnswers.push_back(TDialogAnswer::Check(506));
  TCompoundDialog dialog(&Parent, "MANUAL", checks);
  EXPECT_EQ(dialog.Execute(), 1);
  ChecksToIndex(checks, &index);
  EXPECT_EQ(index, 5u);
}

TEST_F(DialogTest, SubstanceChoiceWithNoneCheckedLeavesTheIndex) {
  // 9 is past the last button, so no button is checked on opening. OK then returns seven zeros,
  // and ChecksToIndex keeps the 9.
  unsigned index = 9;
  int checks[SubstanceCount];
  IndexToChecks(checks, &index);
  Fake.DialogAnswers.push_back(TDialogAnswer::PressOk());
  TCompoundDialog dialog(&Parent, "AUTO", checks);
  EXPECT_EQ(dialog.Execute(), 1);
  for (int check : checks) EXPECT_EQ(check, 0);
  ChecksToIndex(checks, &index);
  EXPECT_EQ(index, 9u);
}

TEST_F(DialogTest, CancelLeavesTheChecksAsPrepared) {
  unsigned index = 1;
  int checks[TargetCount];
  IndexToChecks(checks, &index);
  Fake.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  TConvertDialog dialog(&Parent, checks);
  EXPECT_EQ(dialog.Execute(), 2);
  EXPECT_EQ(checks[1], 1);
  EXPECT_EQ(checks[0] + checks[2] + checks[3], 0);
}

TEST_F(DialogTest, TargetChoiceHasItsButtonsAndGlyphs) {
  int checks[TargetCount] = {1, 0, 0, 0};
  // The controls can be looked up straight after construction, without Execute or SetupWindow.
  TConvertDialog dialog(&Parent, checks);
  EXPECT_EQ(dialog.GetTemplateName(), "CONVERT");
  for (int id = 511; id <= 514; ++id) EXPECT_NE(dynamic_cast<TRadioButton*>(dialog.GetControl(id)), nullptr) << id;
  auto* ok = dynamic_cast<TGlyphButton*>(dialog.GetControl(IDOK));
  auto* cancel = dynamic_cast<TGlyphButton*>(dialog.GetControl(IDCANCEL));
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(ok->GetGlyph().Name(), "20");
  EXPECT_EQ(cancel->GetGlyph().Name(), "24");
  EXPECT_EQ(ok->GetGlyph().Width(), 20);
  EXPECT_EQ(ok->GetFaceColor(), TColor(192, 192, 192));
}

TEST_F(DialogTest, ValueFieldReturnsAtMostFourteenCharacters) {
  struct Case {
    std::string Typed;
    std::string Expected;
  } cases[] = {
      {"12.345", "12.345"},
      {"12345678901234", "12345678901234"},
      {"123456789012345", "12345678901234"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Room for fourteen characters and the NUL: fourteen digits come back whole, and of fifteen
    // the final 5 is dropped.
    char valueText[ValueTextSize];
    std::memset(valueText, 0, sizeof valueText);
    Fake.DialogAnswers.push_back(TDialogAnswer::Type(c.Typed));
    TInputDialog dialog(&Parent, valueText);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(std::string(valueText), c.Expected);
    EXPECT_EQ(valueText[ValueTextSize - 1], '\0');
  }
}

// The transfer itself keeps to the buffer, whatever the field holds: the text
// goes into the field on opening, and on OK at most 14 characters and the NUL
// come back.
TEST_F(DialogTest, ValueTransferKeepsToTheBuffer) {
  // Both members are made of char, so no padding lies between them and a write one past Text lands
  // in After.
  struct {
    char Text[ValueTextSize] = "1.5";
    char After = '#';  // just past the caller's buffer
  } value;
  TInputDialog dialog(&Parent, value.Text);
  auto* edit = dynamic_cast<TEdit*>(dialog.GetControl(510));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetTextLimit(), 15u);

  // SetupWindow and EvCommand are called directly, so no scripted answer is needed and the field
  // can be filled between the two transfers.
  dialog.SetupWindow();
  EXPECT_EQ(edit->GetText(), "1.5");
  // 24 characters are offered. Even a field that cut them to its limit of 15 would hold one more
  // than the 14 that may come back.
  edit->SetText("123456789012345678901234");
  dialog.EvCommand(IDOK);
  EXPECT_EQ(dialog.GetResult(), 1);
  EXPECT_EQ(std::string(value.Text), "12345678901234");
  EXPECT_EQ(value.After, '#');
}

TEST_F(DialogTest, ValueFieldCancelCopiesNothing) {
  char valueText[ValueTextSize];
  std::memset(valueText, 0, sizeof valueText);
  Fake.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  TInputDialog dialog(&Parent, valueText);
  EXPECT_EQ(dialog.Execute(), 2);
  // Every byte is compared, since a copy that began with a NUL would look empty as a string.
  for (char c : valueText) EXPECT_EQ(c, '\0');
}

}  // namespace
