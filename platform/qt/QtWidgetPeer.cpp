/*
 * Keeps the map from windows to their widgets, which peers fill and clear as they come and go.
 */
#include "platform/qt/QtWidgetPeer.h"

void TQtPeerWidgets::Add(const TWindow& window, QWidget* widget, QWidget* childParent) {
  Entries[&window] = TEntry{widget, childParent};
}

void TQtPeerWidgets::Remove(const TWindow& window) { Entries.erase(&window); }

QWidget* TQtPeerWidgets::WidgetOf(const TWindow* window) const {
  auto found = Entries.find(window);
  // Null also when Qt has already deleted the widget, as the entry's QPointer clears itself.
  return found == Entries.end() ? nullptr : found->second.Widget.data();
}

QWidget* TQtPeerWidgets::ChildParentOf(const TWindow* parent) const {
  auto found = Entries.find(parent);
  return found == Entries.end() ? nullptr : found->second.ChildParent.data();
}
