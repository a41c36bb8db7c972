#include "platform/qt/QtWindowPeer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "platform/Window.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtWidgetPeer.h"
#include "platform/qt/QtWindowAccessible.h"

namespace {

// Button states passed with mouse messages, beside those of Window.h.
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_MBUTTON = 0x0010;

unsigned ModKeysOf(const QMouseEvent& event) {
  unsigned keys = ModifierKeysOf(event.modifiers());
  if (event.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  return keys;
}

TRect ToTRect(const QRect& rect) { return TRect{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

// What a window's surfaces report as their device: the screen it is on.
TSize ScreenSizeOf(const QWidget& widget) {
  QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  return screen ? TSize{screen->size().width(), screen->size().height()} : TSize{widget.width(), widget.height()};
}

}  // namespace

TQtWindowWidget::TQtWindowWidget(TWindow& window, QWidget* parent, TQtFonts& fonts)
    : QWidget(parent), Window(window), Fonts(fonts) {
  // Every pixel comes from the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Keys reach the window once it is clicked or asks for them.
  setFocusPolicy(Qt::StrongFocus);
}

void TQtWindowWidget::FollowWidgetSize() {
  qreal ratio = devicePixelRatioF();
  QSize pixels = size() * ratio;
  if (Image.size() == pixels && Image.devicePixelRatio() == ratio) return;

  QImage previous = std::move(Image);
  Image = QImage(pixels, QImage::Format_RGB32);
  Image.setDevicePixelRatio(ratio);
  Image.fill(ToQColor(Window.GetBackgroundColor()));
  QRegion uncovered(rect());
  if (!previous.isNull() && previous.devicePixelRatio() == ratio) {
    QPainter(&Image).drawImage(0, 0, previous);
    uncovered -= QRect(QPoint(0, 0), previous.deviceIndependentSize().toSize());
  }
  // What the window newly shows is painted at once, as an uncovered part of
  // a window is; a pending repaint paints it all anyway.
  if (uncovered.isEmpty() || Window.IsInvalid()) return;
  TQtDC dc(Image, ScreenSizeOf(*this), Fonts);
  dc.ClipTo(uncovered);
  TRect area = ToTRect(uncovered.boundingRect());
  Window.Paint(dc, true, area);
}

std::unique_ptr<TDC> TQtWindowWidget::OpenSurface() {
  FollowWidgetSize();
  QPointer<QWidget> self(this);
  return std::make_unique<TQtDC>(Image, ScreenSizeOf(*this), Fonts, [self](const QRect& area) {
    if (self) self->update(area);
  });
}

void TQtWindowWidget::paintEvent(QPaintEvent*) {
  FollowWidgetSize();
  if (Window.IsInvalid()) {
    if (Window.IsErasePending()) Image.fill(ToQColor(Window.GetBackgroundColor()));
    TQtDC dc(Image, ScreenSizeOf(*this), Fonts);
    Window.PaintInvalid(dc);
  }
  QPainter(this).drawImage(0, 0, Image);
  // Drawings outside Paint reach the screen through here too.
  SyncWindowAccessibility(*this);
}

void TQtWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint point = event->position().toPoint();
  Window.EvLButtonUp(ModKeysOf(*event), TPoint{point.x(), point.y()});
  SyncWindowAccessibility(*this);
}

void TQtWindowWidget::keyPressEvent(QKeyEvent* event) {
  // Alt keys belong to the menu bar.
  unsigned key = VirtualKeyOf(event->key());
  if (!key || event->modifiers() & Qt::AltModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  Window.EvKeyDown(key, ModifierKeysOf(event->modifiers()));
  SyncWindowAccessibility(*this);
}

void TQtWindowWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  FocusWindowAccessibility(*this);
}

namespace {

class TQtWindowPeer : public TQtWidgetPeer<TWindowPeer> {
 public:
  TQtWindowPeer(TWindow& window, TQtWindowWidget* widget, TQtPeerWidgets& widgets, TQtFonts& fonts)
      : TQtWidgetPeer(window, widget, widgets, fonts), Surface(widget) {}

  std::unique_ptr<TDC> OpenSurface() override {
    return Surface ? Surface->OpenSurface() : MakeBlankSurface(PeerFonts());
  }

 private:
  QPointer<TQtWindowWidget> Surface;
};

}  // namespace

std::unique_ptr<TWindowPeer> MakeQtWindowPeer(TWindow& window, TQtPeerWidgets& widgets, TQtFonts& fonts) {
  auto* widget = new TQtWindowWidget(window, widgets.ChildParentOf(window.GetParent()), fonts);
  if (window.Attr.W > 0 && window.Attr.H > 0) widget->setGeometry(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H);
  // On screen only once the program shows it.
  widget->setVisible(window.IsWindowVisible());
  widget->setAccessibleName(QString::fromStdString(window.GetTitle()));
  return std::make_unique<TQtWindowPeer>(window, widget, widgets, fonts);
}
