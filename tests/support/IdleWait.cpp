/*
 * Runs a nested event loop that tests the condition whenever the dispatcher is about to block; a
 * single-shot timer ends the wait if it never holds.
 */
#include "tests/support/IdleWait.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

bool IdleUntil(const std::function<bool()>& settled, int milliseconds) {
  QEventLoop loop;
  bool reached = false;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
    if (reached || !settled()) return;
    reached = true;
    loop.quit();
  });
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
  return reached;
}
