#include "platform/qt/QtWindowPeer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QtMath>

#include "platform/DisplayList.h"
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

void TQtWindowWidget::Replay(QPainter& painter, const QRect& clip) const {
  double scale = Window.ViewScale();
  const TPalette& palette = Window.ViewPalette();
  painter.fillRect(clip, ToQColor(palette.Map(Window.GetBackgroundColor())));
  // Zoomed in, most of the picture lies beyond the window: only what shows is drawn.
  TRect visible{qFloor(clip.left() / scale), qFloor(clip.top() / scale), qCeil((clip.right() + 1) / scale),
                qCeil((clip.bottom() + 1) / scale)};
  TQtDC dc(painter, ScreenSizeOf(*this), Fonts);
  dc.SetView(scale, palette);
  PlayBack(Window.Picture(), dc, 0, Window.Picture().size(), &visible);
}

QImage TQtWindowWidget::ShownImage() const {
  qreal ratio = devicePixelRatioF();
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  Replay(painter, rect());
  return image;
}

void TQtWindowWidget::paintEvent(QPaintEvent* event) {
  // A window first shown has never been painted: it is painted whole.
  if (Window.IsInvalid() || Window.PictureErasures() == 0) Window.PaintInvalid();
  // The focus frame inverts what lies below it: the whole picture below it
  // is drawn in this same painting, so inverting gives the same pixels each time.
  QPainter painter(this);
  painter.setClipRect(event->rect());
  Replay(painter, event->rect());
  // Drawings outside Paint reach the screen through here too.
  SyncWindowAccessibility(*this);
}

void TQtWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPointF point = event->position();
  Window.EvLButtonUp(ModKeysOf(*event), Window.ToLogical(point.x(), point.y()));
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

std::unique_ptr<TWindowPeer> MakeQtWindowPeer(TWindow& window, TQtPeerWidgets& widgets, TQtFonts& fonts) {
  auto* widget = new TQtWindowWidget(window, widgets.ChildParentOf(window.GetParent()), fonts);
  if (window.Attr.W > 0 && window.Attr.H > 0) widget->setGeometry(window.Attr.X, window.Attr.Y, window.Attr.W, window.Attr.H);
  // On screen only once the program shows it.
  widget->setVisible(window.IsWindowVisible());
  widget->setAccessibleName(QString::fromStdString(window.GetTitle()));
  return std::make_unique<TQtWidgetPeer<TWindowPeer>>(window, widget, widgets, fonts);
}
