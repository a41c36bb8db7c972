#include "platform/qt/QtTitleBar.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/Translation.h"

namespace {

// A window manager's close button is about as wide as its bar is high, a
// line and a half of the title font, with half a line of margin.
constexpr int ButtonRoomInLines = 2;
// The program's bar: a line and a half of its font high, 24 pixels at the
// least, the close button square within it.
constexpr int OwnBarMinimumHeight = 24;
constexpr int OwnButtonMargin = 3;

QFont OwnTitleFont() {
  QFont font = QApplication::font();
  font.setBold(true);
  // Set, so that a dialog's word spacing does not pass on to its bar.
  font.setWordSpacing(0);
  return font;
}

int OwnButtonSide() { return OwnTitleBarHeight() - 2 * OwnButtonMargin; }

int WindowManagerWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  // Window managers commonly set titles in bold.
  font.setBold(true);
  QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 2 * ButtonRoomInLines * metrics.height();
}

// The title is centred, so the button's room is kept at both sides.
int OwnWidth(const QString& title) {
  return QFontMetrics(OwnTitleFont()).horizontalAdvance(title) + 2 * (OwnButtonSide() + 2 * OwnButtonMargin);
}

// Follows the top of its window, draws the title and moves the window.
class TOwnTitleBar : public QWidget {
 public:
  explicit TOwnTitleBar(QWidget& window) : QWidget(&window), Close(new QToolButton(this)) {
    setObjectName(QStringLiteral("qt_own_title_bar"));
    setFont(OwnTitleFont());
    Close->setObjectName(QStringLiteral("qt_own_title_bar_close"));
    Close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    Close->setAutoRaise(true);
    // The keyboard closes a dialog with Esc; the button is for the mouse.
    Close->setFocusPolicy(Qt::NoFocus);
    // Translators: what a screen reader calls the close button of a window's title bar.
    Close->setAccessibleName(QString::fromUtf8(Translated("Close")));
    connect(Close, &QToolButton::clicked, &window, &QWidget::close);
    window.installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) Follow();
    if (event->type() == QEvent::WindowTitleChange) update();
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(115));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, window()->windowTitle());
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
  }

 private:
  void Follow() {
    setGeometry(0, 0, window()->width(), OwnTitleBarHeight());
    int side = OwnButtonSide();
    Close->setGeometry(width() - OwnButtonMargin - side, OwnButtonMargin, side, side);
    raise();
  }

  QToolButton* Close;
};

}  // namespace

TTitleBarDrawer RunningTitleBarDrawer() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? TTitleBarDrawer::Program
                                                                             : TTitleBarDrawer::WindowManager;
}

int TitleBarWidth(const QString& title, TTitleBarDrawer drawer) {
  return drawer == TTitleBarDrawer::Program ? OwnWidth(title) : WindowManagerWidth(title);
}

int OwnTitleBarHeight() { return std::max(OwnBarMinimumHeight, QFontMetrics(OwnTitleFont()).height() * 3 / 2); }

void GiveOwnTitleBar(QWidget& window) {
  // Beside hints for a title bar of the window system's, Qt drops the
  // frameless one; the close hint says what the own bar has.
  window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint |
                        Qt::WindowCloseButtonHint);
  new TOwnTitleBar(window);
}
