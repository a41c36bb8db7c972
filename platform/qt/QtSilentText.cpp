#include "platform/qt/QtSilentText.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* SilentProperty = "stoikonSilentForReaders";

// Shown on screen, not to a reader: Orca reads only objects that show.
class TQtSilentAccessible : public QAccessibleWidget {
 public:
  explicit TQtSilentAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

}  // namespace

void SilenceForReaders(QWidget& widget) { widget.setProperty(SilentProperty, true); }

QAccessibleInterface* SilentTextAccessible(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && widget->property(SilentProperty).toBool() ? new TQtSilentAccessible(widget) : nullptr;
}
