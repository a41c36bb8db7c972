#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstring>

#include "platform/Commands.h"
#include "platform/Translation.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtTitleBar.h"

namespace {

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & 0xF0) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// A message box sizes itself to its texts when it shows and at every layout
// request; it is then made at least as wide as its title bar needs to show
// the whole caption.
class TQtMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* event) override {
    bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
      int titleWidth = TitleBarWidth(windowTitle());
      if (width() < titleWidth) setFixedWidth(titleWidth);
    }
    return handled;
  }
};

}  // namespace

int ShowQtMessageBox(QWidget* owner, const char* text, const char* caption, unsigned type) {
  // A child of its owner's window, and so that window's transient; a message
  // box has neither maximize nor minimize and a size of its own.
  TQtMessageBox box(IconOf(type), QString::fromUtf8(caption), QString::fromUtf8(text), QMessageBox::Ok,
                    owner ? owner->window() : nullptr);
  box.setTextFormat(Qt::PlainText);
  // The button says the dialogs' OK; in English it keeps the desktop
  // theme's own text (some mark a key letter in it).
  if (const char* ok = Translated("OK"); std::strcmp(ok, "OK") != 0)
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(ok));
  if (RunningTitleBarDrawer() == TTitleBarDrawer::Program) {
    box.setContentsMargins(0, OwnTitleBarHeight(), 0, 0);
    GiveOwnTitleBar(box);
  }
  box.exec();
  return IDOK;
}
