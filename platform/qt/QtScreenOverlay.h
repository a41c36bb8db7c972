#pragma once

// Private to the Qt side: drawing straight onto the screen.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

#include "platform/DC.h"

// What the program draws onto the screen (the splash) shows in a frameless
// window over just the area drawn, on top of everything, until the program
// has the screen repainted.
class TQtFonts;

class TQtScreenOverlay {
 public:
  explicit TQtScreenOverlay(TQtFonts& fonts) : Fonts(fonts) {}
  ~TQtScreenOverlay();
  TQtScreenOverlay(const TQtScreenOverlay&) = delete;
  TQtScreenOverlay& operator=(const TQtScreenOverlay&) = delete;

  // A surface in screen coordinates. Its drawings reach the screen at once,
  // before the call returns, as the program may then hold without handling
  // any event.
  std::unique_ptr<TDC> OpenSurface();
  // The drawings go.
  void Clear();

  // The window showing the drawings, or nullptr.
  QWidget* Window() const { return Shown; }

 private:
  void Show(const QRect& area);

  TQtFonts& Fonts;
  QImage Canvas;
  QRect Drawn;
  QPointer<QWidget> Shown;
};
