#pragma once

// Private to the Qt side: texts a screen reader passes over because another
// object already says them (a formula's pieces beside a radio button, which
// is named by the whole formula; a raised exponent read within its line).

class QAccessibleInterface;
class QObject;
class QWidget;

// From now on a reader finds widget hidden; call before a reader asks for it.
void SilenceForReaders(QWidget& widget);

// The reader's view of a silenced widget, or nullptr for any other object.
QAccessibleInterface* SilentTextAccessible(QObject* object);
