#pragma once

// Private to the Qt side: drawing straight onto the screen.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

#include "platform/DC.h"

class TQtFonts;

// Where the window showing the drawings goes.
enum class TOverlayPlacement {
  // Over just the area drawn, where it lies on the screen: the window system
  // puts a window where it is asked (X11 and the others).
  AtScreenPlace,
  // A Wayland client cannot place its windows, and compositors put a new
  // small one anywhere. So the window asks to cover the desktop (maximized),
  // clear but for the drawings, which keep their place from its centre as
  // from the screen's: the splash, drawn at the screen's centre, shows
  // centred on the desktop wherever the compositor allows a maximized
  // window. It takes input only over the drawings.
  CentredInDesktop,
};

// The placement for the platform the program runs on.
TOverlayPlacement RunningOverlayPlacement();

// What the program draws onto the screen (the splash) shows in a frameless
// window of the splash-screen type, on top of everything, until the program
// has the screen repainted.
class TQtScreenOverlay {
 public:
  explicit TQtScreenOverlay(TQtFonts& fonts, TOverlayPlacement placement = RunningOverlayPlacement())
      : Fonts(fonts), Placement(placement) {}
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
  TOverlayPlacement Placement;
  // The screen's pixels as drawn, clear where nothing was.
  QImage Canvas;
  QRect Drawn;
  QPointer<QWidget> Shown;
};
