#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/StoikonWindow.h"
#include "practice/PracticeWindow.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PeerWidgets.h"
#include "tests/support/QtFrameFixture.h"

// The real frame on the offscreen platform worked with key presses alone,
// each sent where the keyboard focus is, as a keyboard sends it; dialogs and
// message boxes are answered with keys too.
class QtKeyboardOnlyTest : public QtFrameFixture {
 protected:
  // The keys a modal gets: each answer presses its keys where the modal's
  // focus is.
  static TModalScript::TAnswer Keys(std::vector<Qt::Key> keys, QString typed = {}) {
    return [keys, typed](QWidget& modal) {
      if (!typed.isEmpty()) QTest::keyClicks(modal.focusWidget(), typed);
      for (Qt::Key key : keys) TModalScript::PressKey(modal, key);
    };
  }

  // Presses key where the focus is. Modals that come up meanwhile get
  // answers in turn, and any further ones Return, which is OK.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             std::vector<TModalScript::TAnswer> answers = {}) {
    TModalScript script;
    for (auto& answer : answers) script.Then(std::move(answer));
    for (int spare = 0; spare < 3; ++spare) script.Then(Keys({Qt::Key_Return}));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : PeerWidget(Frame);
    QTest::keyClick(target, key, modifiers);
    Idle();  // the keyboard back with the frame before the next key
    Titles.insert(Titles.end(), script.Titles.begin(), script.Titles.end());
    Unexpected += script.Unexpected;
  }

  // A menu command: Alt and the popup's mnemonic, then the item's.
  void Menu(Qt::Key popup, Qt::Key item, std::vector<TModalScript::TAnswer> answers = {}) {
    Press(popup, Qt::AltModifier);
    ASSERT_TRUE(IdleUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    QWidget* open = QApplication::activePopupWidget();
    TModalScript script;
    for (auto& answer : answers) script.Then(std::move(answer));
    for (int spare = 0; spare < 3; ++spare) script.Then(Keys({Qt::Key_Return}));
    QTest::keyClick(open, item);
    Idle();
    Titles.insert(Titles.end(), script.Titles.begin(), script.Titles.end());
    Unexpected += script.Unexpected;
  }

  // Sulfur dioxide chosen with F2 (checked on opening), and its gram formula
  // mass built by keys: S once, O twice; the window's first question is up.
  TPracticeWindow& BuildSulfurDioxide() {
    Press(Qt::Key_F2, Qt::NoModifier, {Keys({Qt::Key_Return})});
    TPracticeWindow& window = *Frame->PracticeWindow;
    EXPECT_EQ(Frame->GetClientWindow(), &window);
    EXPECT_TRUE(FocusComesTo(PeerWidget(&window)));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    return window;
  }

  // Answers each question of the chart by moving to its right factors with
  // the arrows over the two rows of three and pressing Space or Return.
  void PickTheRightFactors(const TPracticeWindow& window) {
    for (int pick = 0; window.QuestionActive && pick < 12; ++pick) {
      int wanted = 0;
      while (window.FactorBoxesShown[wanted].Factor != window.Route[window.Step]) ++wanted;
      if (window.FocusedItem() < 0) Press(Qt::Key_Home);
      while (window.FocusedItem() / 3 != wanted / 3) Press(wanted / 3 ? Qt::Key_Down : Qt::Key_Up);
      while (window.FocusedItem() % 3 < wanted % 3) Press(Qt::Key_Right);
      while (window.FocusedItem() % 3 > wanted % 3) Press(Qt::Key_Left);
      Press(pick % 2 ? Qt::Key_Return : Qt::Key_Space);
    }
  }

  int Count(const std::string& title) const { return static_cast<int>(std::count(Titles.begin(), Titles.end(), title)); }

  std::vector<std::string> Titles;
  int Unexpected = 0;
};

// The radio button that is checked in a dialog, by id.
inline int CheckedRadio(QWidget& modal) {
  for (QRadioButton* radio : modal.findChildren<QRadioButton*>()) {
    if (radio->isChecked()) return radio->objectName().toInt();
  }
  return 0;
}

// Moves the check with the arrows to the target unit's button, then OK.
inline TModalScript::TAnswer ConvertTo(int id) {
  return [id](QWidget& modal) {
    for (int turns = 0; CheckedRadio(modal) != id && turns < 4; ++turns) TModalScript::PressKey(modal, Qt::Key_Down);
    TModalScript::PressKey(modal, Qt::Key_Return);
  };
}
