#include "platform/qt/QtAnnouncer.h"

#include <QAccessibleWidget>

namespace {

class TQtAnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit TQtAnnouncerAccessible(TQtAnnouncer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<TQtAnnouncer*>(widget())->Text() : QString();
  }
};

}  // namespace

TQtAnnouncer::TQtAnnouncer(QWidget& topLevel) : QWidget(&topLevel) {
  // It draws nothing and takes neither clicks nor keys.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
}

void TQtAnnouncer::Say(const QString& text) {
  hide();
  Spoken = text;
  show();
}

TQtAnnouncer* AnnouncerOf(QWidget& widget) {
  return widget.window()->findChild<TQtAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
}

void Announce(QWidget& widget, const std::string& text) {
  TQtAnnouncer* announcer = AnnouncerOf(widget);
  if (!announcer) announcer = new TQtAnnouncer(*widget.window());
  announcer->Say(QString::fromStdString(text));
}

QAccessibleInterface* AnnouncerAccessible(QObject* object) {
  auto* announcer = qobject_cast<TQtAnnouncer*>(object);
  return announcer ? new TQtAnnouncerAccessible(announcer) : nullptr;
}
