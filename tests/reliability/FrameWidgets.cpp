/*
 * Reaches the frame's Qt widgets and menu actions from a command number, and triggers menu items.
 * The menu bar is walked afresh on each call, so results reflect the menus as they are at that
 * moment.
 */
#include "tests/reliability/FrameWidgets.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractButton>

#include "app/StoikonWindow.h"
#include "tests/support/PeerWidgets.h"
#include "platform/qt/QtServices.h"

QWidget* FrameWidget(const TStoikonWindow& frame) { return PeerWidget(&frame); }

QAbstractButton* ButtonWidget(const TStoikonWindow& frame, unsigned command) {
  QWidget* bar = PeerWidget(frame.ControlBar);
  // A button is found by its object name, which has to be the command number in decimal.
  return bar ? bar->findChild<QAbstractButton*>(QString::number(command)) : nullptr;
}

std::vector<TMenuCommand> MenuCommands(const TStoikonWindow& frame) {
  std::vector<TMenuCommand> commands;
  auto* main = qobject_cast<QMainWindow*>(FrameWidget(frame));
  if (!main) return commands;
  for (QAction* action : main->menuBar()->actions()) {
    if (QMenu* popup = action->menu()) {
      for (QAction* item : popup->actions()) {
        if (!item->isSeparator() && !item->menu()) commands.push_back({item, popup});
      }
    } else if (!action->isSeparator()) {
      commands.push_back({action, nullptr});
    }
  }
  return commands;
}

TMenuCommand MenuCommand(const TStoikonWindow& frame, unsigned command) {
  for (const TMenuCommand& item : MenuCommands(frame)) {
    if (item.Action->data().toUInt() == command) return item;
  }
  return {nullptr, nullptr};
}

void ClickMenuItem(const TMenuCommand& item) {
  if (!item.Action) return;
  // No popup is really shown, so its signal is sent by hand; trigger then does nothing if the item
  // has been disabled.
  if (item.Popup) emit item.Popup->aboutToShow();
  item.Action->trigger();
}
