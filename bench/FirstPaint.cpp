#include "FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class TFirstPaintFilter : public QObject {
 public:
  TFirstPaintFilter(std::function<QWidget*()> window, std::function<void()> quit)
      : QObject(qApp), Window(std::move(window)), Quit(std::move(quit)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (Seen || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QWidget* window = Window();
    if (!window || static_cast<QWidget*>(watched)->window() != window) return false;
    Seen = true;
    // The rest of this paint pass runs first: the report comes once the
    // whole window has been drawn, not at its first widget.
    QTimer::singleShot(0, this, [this] {
      std::printf("%s\n", FirstPaintLine);
      std::fflush(stdout);
      Quit();
    });
    return false;
  }

 private:
  std::function<QWidget*()> Window;
  std::function<void()> Quit;
  bool Seen = false;
};

}  // namespace

void ReportFirstPaint(std::function<QWidget*()> window, std::function<void()> quit) {
  // The application owns the filter and deletes it when it goes.
  qApp->installEventFilter(new TFirstPaintFilter(std::move(window), std::move(quit)));
}
