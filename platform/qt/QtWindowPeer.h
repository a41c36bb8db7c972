#pragma once

// Private to the Qt side: the widget of a plain window.

#include <QImage>
#include <QRect>
#include <QWidget>

class QPainter;
class TWindow;
class TQtFonts;

// Shows a window's picture: each paint event replays the window's display
// list through the view's scale and palette onto the screen. The widget
// keeps no picture of its own.
class TQtWindowWidget : public QWidget {
 public:
  TQtWindowWidget(TWindow& window, QWidget* parent, TQtFonts& fonts);

  // The picture as the screen shows it now.
  QImage ShownImage() const;
  TWindow& ModelWindow() const { return Window; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Tab and Shift+Tab are the window's own keys, not a move to the next widget.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  // Replays the picture onto painter's device, the widget's size, over the
  // background; what lies outside clip (in the widget's pixels) is left out.
  void Replay(QPainter& painter, const QRect& clip) const;

  TWindow& Window;
  TQtFonts& Fonts;
};
