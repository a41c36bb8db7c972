#pragma once

// Private to the Qt side: the widget of a plain window.

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/DC.h"

class TWindow;
class TQtFonts;

// Shows a window through a retained image: the window's Paint and its window
// surfaces draw into the image, and paint events only copy it to the screen,
// so a mere expose keeps what was drawn outside Paint. The image follows the
// widget's size and device pixel ratio.
class TQtWindowWidget : public QWidget {
 public:
  TQtWindowWidget(TWindow& window, QWidget* parent, TQtFonts& fonts);

  // A surface onto what the window shows now.
  std::unique_ptr<TDC> OpenSurface();
  const QImage& RetainedImage() const { return Image; }
  TWindow& ModelWindow() const { return Window; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Tab and Shift+Tab are the window's own keys, not a move to the next widget.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void FollowWidgetSize();

  TWindow& Window;
  TQtFonts& Fonts;
  QImage Image;
};
