#include "platform/qt/QtScreenOverlay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/qt/QtDC.h"

namespace {

constexpr int ExposeWaitMilliseconds = 1000;

QRect ScreenGeometry() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

// Shows a part of the canvas, placed where it lies on the screen.
class TOverlayWindow : public QWidget {
 public:
  explicit TOverlayWindow(const QImage& canvas)
      : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Canvas(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
  }

  void ShowArea(const QRect& area) {
    Area = area;
    setGeometry(area.translated(ScreenGeometry().topLeft()));
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPoint(0, 0), Canvas, Area); }

 private:
  const QImage& Canvas;
  QRect Area;
};

// Lets the window system map the window, taking no user input meanwhile.
void WaitUntilExposed(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < ExposeWaitMilliseconds) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(5);
  }
}

}  // namespace

TQtScreenOverlay::~TQtScreenOverlay() { Clear(); }

std::unique_ptr<TDC> TQtScreenOverlay::OpenSurface() {
  QSize size = ScreenGeometry().size();
  if (Canvas.size() != size) {
    Canvas = QImage(size, QImage::Format_RGB32);
    Canvas.fill(Qt::black);
  }
  return std::make_unique<TQtDC>(Canvas, TSize{size.width(), size.height()}, Fonts,
                                 [this](const QRect& area) { Show(area); });
}

void TQtScreenOverlay::Show(const QRect& area) {
  Drawn |= area & Canvas.rect();
  if (Drawn.isEmpty()) return;
  auto* window = static_cast<TOverlayWindow*>(Shown.data());
  if (!window) {
    window = new TOverlayWindow(Canvas);
    Shown = window;
  }
  window->ShowArea(Drawn);
  window->show();
  WaitUntilExposed(*window);
  window->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtScreenOverlay::Clear() {
  delete Shown.data();
  Drawn = QRect();
  Canvas = QImage();
}
