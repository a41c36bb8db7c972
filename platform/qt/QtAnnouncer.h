#pragma once

// Private to the Qt side: what a window announces (TWindow::Announce), as a
// screen reader hears it. Orca speaks an object of the Notification role
// each time it shows, and not a changed label or a focused object's new
// name; so each announcement hides the object, gives it the new text and
// shows it again. The focus stays where it is.

#include <QString>
#include <QWidget>
#include <string>

class QAccessibleInterface;

// An invisible, unfocusable child of a top-level window that holds the
// latest announcement.
class TQtAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TQtAnnouncer(QWidget& topLevel);

  const QString& Text() const { return Spoken; }
  void Say(const QString& text);

 private:
  QString Spoken;
};

// Announces text from the top-level window that holds widget.
void Announce(QWidget& widget, const std::string& text);

// The announcer of widget's top-level window, if it has announced anything.
TQtAnnouncer* AnnouncerOf(QWidget& widget);

// The reader's view of an announcer, or nullptr for any other object.
QAccessibleInterface* AnnouncerAccessible(QObject* object);
