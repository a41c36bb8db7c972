#pragma once

// Private to the Qt side: what a screen reader finds in the widget of a
// window that paints itself. Its children are the window's accessible items
// (TWindow::GetAccessibleItems), as lines of static text and buttons.

#include <functional>

class QAccessibleEvent;
class TQtWindowWidget;

// Gives every window widget its accessible interface from now on; again
// does nothing.
void InstallWindowAccessibility();

// The window's items may have changed: a listening reader is told what did
// (names, the count, the focus).
void SyncWindowAccessibility(TQtWindowWidget& widget);

// The widget took the keyboard focus: the reader's focus goes on to the
// window's focused item, if it has one.
void FocusWindowAccessibility(TQtWindowWidget& widget);

// Sees every event the window widgets send, whether a reader listens or not
// (the offscreen platform has no reader to listen); an empty one sees none.
using TAccessibleEventObserver = std::function<void(QAccessibleEvent& event)>;
void ObserveWindowAccessibility(TAccessibleEventObserver observer);
