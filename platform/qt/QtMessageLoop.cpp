#include "platform/qt/QtMessageLoop.h"

#include <QApplication>

int TQtMessageLoop::Run() {
  QApplication::setQuitOnLastWindowClosed(false);
  return Loop.exec();
}
