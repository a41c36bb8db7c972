#pragma once

// Private to the Qt side: the widget of a plain window.

#include <QImage>
#include <QWidget>

class TWindow;
class TQtFonts;

// Shows a window's picture: it replays the window's display list through
// the view's scale and palette onto an image, which paint events copy to
// the screen. The image is only a cache of the replay: it catches up with
// what was added to the list since, and is made anew when the list began
// anew (an erasing repaint), or the scale, the palette or the size changed.
class TQtWindowWidget : public QWidget {
 public:
  TQtWindowWidget(TWindow& window, QWidget* parent, TQtFonts& fonts);

  // The picture as the screen shows it now, replayed up to date.
  const QImage& ShownImage();
  TWindow& ModelWindow() const { return Window; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Tab and Shift+Tab are the window's own keys, not a move to the next widget.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  // What the image was replayed for.
  struct TReplayed {
    unsigned Erasures = 0;
    size_t Ops = 0;
    double Scale = 0;
    bool HighContrast = false;
    QSize Pixels;
    qreal Ratio = 0;
  };

  TWindow& Window;
  TQtFonts& Fonts;
  QImage Image;
  TReplayed Replayed;
};
