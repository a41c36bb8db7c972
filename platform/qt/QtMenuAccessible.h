#pragma once

// Private to the Qt side: the program's popup menus as a screen reader finds
// them. Qt reads a menu item's whole text as its name ("New...F2"); here an
// item is named by its words and gives its key text as its shortcut, both
// as the model splits them (MenuItemWords, MenuItemKey).

#include <QMenu>

class QAccessibleInterface;

// A popup of the program's menu bar.
class TQtMenu : public QMenu {
  Q_OBJECT

 public:
  TQtMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}
};

// The reader's view of a TQtMenu, or nullptr for any other object.
QAccessibleInterface* MenuAccessible(QObject* object);
