#include "platform/qt/QtTitleBar.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

namespace {

// Qt's own title bar, measured from the outer edges of its 3-pixel border:
// the title runs between the window icon (22 pixels, 5 pixels from the
// border and from the title) and the three buttons (18 pixels, 5 apart and
// from the title, the last 8 pixels from the edge).
constexpr int QtBorder = 3;
constexpr int QtTitleLeft = QtBorder + 5 + 22 + 5;
constexpr int QtTitleRight = 8 + 3 * 18 + 2 * 5 + 5;
// It draws the title at 14 pixels in the application's face, centred by the
// width it last laid the title out at: in the application's font the first
// time, at its drawn size from then on.
constexpr int QtTitlePixels = 14;

// A window manager's close button is about as wide as its bar is high,
// about twice the title font's height, with a margin of half that.
constexpr int ButtonRoomInLines = 3;

int QtDrawnWidth(const QString& title) {
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(QtTitlePixels);
  int drawnWidth = QFontMetrics(drawn).horizontalAdvance(title);
  int firstCentredWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
  int barWidth = 0;
  for (int centred : {firstCentredWidth, drawnWidth}) {
    // The text starts half its centred width left of the middle and runs
    // its drawn width from there.
    barWidth = std::max({barWidth, 2 * QtTitleLeft + centred, 2 * QtTitleRight + 2 * drawnWidth - centred});
  }
  return barWidth - 2 * QtBorder;
}

int WindowManagerWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  // Window managers commonly set titles in bold.
  font.setBold(true);
  QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 2 * ButtonRoomInLines * metrics.height();
}

}  // namespace

TTitleBarDrawer RunningTitleBarDrawer() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? TTitleBarDrawer::Qt
                                                                             : TTitleBarDrawer::WindowManager;
}

int TitleBarWidth(const QString& title, TTitleBarDrawer drawer) {
  return drawer == TTitleBarDrawer::Qt ? QtDrawnWidth(title) : WindowManagerWidth(title);
}
