#pragma once

// Private to the Qt side: a dialog's radio group worked from the keyboard.

#include <QObject>

class QButtonGroup;
class QAbstractButton;

// As dialogs have always behaved: the group is a single stop of the tab
// chain, at its checked button (the first when none is); the arrow keys move
// the check to the previous or next button, round the group.
class TQtRadioGroupKeys : public QObject {
 public:
  explicit TQtRadioGroupKeys(QButtonGroup& group);

  // The button the group's tab stop is on.
  QAbstractButton* Stop() const;
  // Puts the tab stop on the checked button; call after checks change.
  void FollowCheck();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveCheck(QAbstractButton& from, int step);

  QButtonGroup& Group;
};
