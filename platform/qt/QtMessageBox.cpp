#include <QMessageBox>

#include "platform/Commands.h"
#include "platform/qt/QtDialogs.h"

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

}  // namespace

int ShowQtMessageBox(QWidget* owner, const char* text, const char* caption, unsigned type) {
  QMessageBox box(IconOf(type), QString::fromUtf8(caption), QString::fromUtf8(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return IDOK;
}
