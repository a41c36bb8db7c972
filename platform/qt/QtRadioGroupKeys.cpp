/*
 * Makes a button group one tab stop worked by the arrow keys. A filter on each button present at
 * construction turns an arrow press into a move of focus and check. The toggle comes back through
 * buttonToggled, which moves the tab stop along. As a child of the group, the filter goes with it.
 */
#include "platform/qt/QtRadioGroupKeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

TQtRadioGroupKeys::TQtRadioGroupKeys(QButtonGroup& group) : QObject(&group), Group(group) {
  for (QAbstractButton* button : Group.buttons()) button->installEventFilter(this);
  QObject::connect(&Group, &QButtonGroup::buttonToggled, this, [this] { FollowCheck(); });
  FollowCheck();
}

QAbstractButton* TQtRadioGroupKeys::Stop() const {
  if (Group.checkedButton()) return Group.checkedButton();
  return Group.buttons().isEmpty() ? nullptr : Group.buttons().first();
}

void TQtRadioGroupKeys::FollowCheck() {
  QAbstractButton* stop = Stop();
  for (QAbstractButton* button : Group.buttons()) {
    // A control the template leaves out of the tab chain stays out.
    if (button->focusPolicy() == Qt::NoFocus) continue;
    // ClickFocus takes a button out of the tab chain but leaves it open to the mouse and to
    // setFocus.
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TQtRadioGroupKeys::MoveCheck(QAbstractButton& from, int step) {
  QList<QAbstractButton*> buttons = Group.buttons();
  qsizetype count = buttons.size();
  qsizetype at = buttons.indexOf(&from);
  if (count == 0 || at < 0) return;
  // Adding count keeps the sum from going negative: of three buttons, -1 from place 0 gives (0 - 1
  // + 3) % 3 = 2, the last.
  QAbstractButton* next = buttons[(at + step + count) % count];
  next->setFocus(Qt::TabFocusReason);
  next->setChecked(true);
}

bool TQtRadioGroupKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);
  // Shift is not tested, so Shift with an arrow still moves the check.
  if (!button || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      MoveCheck(*button, -1);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
      MoveCheck(*button, +1);
      return true;
    default:
      return false;
  }
}
