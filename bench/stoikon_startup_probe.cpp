// The program's own start on its real Qt services, for the start-up
// benchmark: the splash shows, but its hold passes at once, and the program
// ends as soon as the frame has first painted.

#include <QApplication>
#include <QMainWindow>

#include "FirstPaint.h"
#include "app/Program.h"
#include "platform/qt/QtServices.h"

namespace {

// Every reading of the clock is a day on from the one before, so the splash
// hold is over at its first look at the clock.
class THurriedQtServices : public TQtServices {
 public:
  long long Time() override { return Now += 24 * 60 * 60; }

 private:
  long long Now = TQtServices::Time();
};

// The program's frame is its one main window.
QMainWindow* FrameWidget() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* frame = qobject_cast<QMainWindow*>(window)) return frame;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  THurriedQtServices services;
  // Closing the frame ends the program as Exit does.
  ReportFirstPaint(FrameWidget, [] {
    if (QMainWindow* frame = FrameWidget()) frame->close();
  });
  return RunStoikon(services);
}
