#include <QApplication>

#include "app/Program.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  TQtServices services;
  return RunStoikon(services);
}
