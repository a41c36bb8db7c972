#pragma once

#include <vector>

class QAction;
class QMenu;
class QAbstractButton;
class QWidget;
class TStoikonWindow;

// The frame's on-screen pieces, as a student sees and clicks them.

QWidget* FrameWidget(const TStoikonWindow& frame);
// The control-bar button that sends command.
QAbstractButton* ButtonWidget(const TStoikonWindow& frame, unsigned command);

// A command item now on the menu bar, with the popup it sits in (nullptr
// for an item of the bar itself).
struct TMenuCommand {
  QAction* Action;
  QMenu* Popup;
};
std::vector<TMenuCommand> MenuCommands(const TStoikonWindow& frame);
// The item of command, or {nullptr, nullptr}.
TMenuCommand MenuCommand(const TStoikonWindow& frame, unsigned command);

// Chooses a menu item as the mouse does: its popup opens first, which brings
// the items' enabled states up to date; a grayed item does nothing.
void ClickMenuItem(const TMenuCommand& item);
