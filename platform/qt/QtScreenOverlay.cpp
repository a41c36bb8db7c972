#include "platform/qt/QtScreenOverlay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <new>

#include "platform/qt/QtDC.h"

namespace {

constexpr int ExposeWaitMilliseconds = 1000;

QRect ScreenGeometry() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

// A clear image of the screen's size that takes memory only where it is
// drawn on: a fresh zeroed allocation of this size comes as pages that stay
// untouched until written, and a zero pixel is a clear one.
QImage ClearCanvas(QSize size) {
  qsizetype bytesPerLine = static_cast<qsizetype>(size.width()) * 4;
  void* pixels = std::calloc(static_cast<size_t>(size.height()), static_cast<size_t>(bytesPerLine));
  if (!pixels) throw std::bad_alloc();
  return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
                QImage::Format_ARGB32_Premultiplied, [](void* data) { std::free(data); }, pixels);
}

// Shows a part of the canvas as the placement asks.
class TOverlayWindow : public QWidget {
 public:
  TOverlayWindow(const QImage& canvas, TOverlayPlacement placement)
      : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        Canvas(canvas),
        Placement(placement) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(placement == TOverlayPlacement::AtScreenPlace ? Qt::WA_OpaquePaintEvent
                                                               : Qt::WA_TranslucentBackground);
  }

  void ShowArea(const QRect& area) {
    Area = area;
    if (Placement == TOverlayPlacement::AtScreenPlace) {
      setGeometry(area.translated(ScreenGeometry().topLeft()));
      show();
    } else {
      setMask(Target());
      showMaximized();
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect target = Target();
    // Parts of the area left undrawn show black, as an unlit screen does.
    painter.fillRect(target, Qt::black);
    painter.drawImage(target, Canvas, Area);
  }

  void resizeEvent(QResizeEvent*) override {
    if (Placement == TOverlayPlacement::CentredInDesktop) setMask(Target());
  }

 private:
  // Where the area shows in the window: all of it, or placed from the
  // window's centre as it lies from the screen's.
  QRect Target() const {
    if (Placement == TOverlayPlacement::AtScreenPlace) return rect();
    QSize offset = (size() - Canvas.size()) / 2;
    return Area.translated(offset.width(), offset.height());
  }

  const QImage& Canvas;
  TOverlayPlacement Placement;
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

TOverlayPlacement RunningOverlayPlacement() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? TOverlayPlacement::CentredInDesktop
                                                                             : TOverlayPlacement::AtScreenPlace;
}

TQtScreenOverlay::~TQtScreenOverlay() { Clear(); }

std::unique_ptr<TDC> TQtScreenOverlay::OpenSurface() {
  QSize size = ScreenGeometry().size();
  if (Canvas.size() != size) Canvas = ClearCanvas(size);
  return std::make_unique<TQtDC>(Canvas, TSize{size.width(), size.height()}, Fonts,
                                 [this](const QRect& area) { Show(area); });
}

void TQtScreenOverlay::Show(const QRect& area) {
  Drawn |= area & Canvas.rect();
  if (Drawn.isEmpty()) return;
  auto* window = static_cast<TOverlayWindow*>(Shown.data());
  if (!window) {
    window = new TOverlayWindow(Canvas, Placement);
    Shown = window;
  }
  window->ShowArea(Drawn);
  WaitUntilExposed(*window);
  window->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtScreenOverlay::Clear() {
  delete Shown.data();
  Drawn = QRect();
  Canvas = QImage();
}
