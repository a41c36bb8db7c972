#pragma once

// Private to the platform: the on-screen side of a window, made on Qt.

#include <memory>

#include "DC.h"
#include "Geometry.h"

class QWidget;
class TWindow;
class TFrameWindow;
class TControlBar;

class TWindowPeer {
 public:
  virtual ~TWindowPeer() = default;

  virtual QWidget* Widget() = 0;

  // The window asked for a repaint (TWindow::IsInvalid, IsErasePending). At
  // its next paint event the peer erases its retained image to the window's
  // background colour when an erase is pending, runs TWindow::PaintInvalid
  // into the image, and copies the image to the screen.
  virtual void Invalidate() = 0;
  virtual void Show(int cmdShow) = 0;
  virtual TRect ClientRect() const = 0;
  // A surface that draws onto the retained image, that is onto what the
  // window shows now; its drawings reach the screen and stay until the next
  // paint.
  virtual std::unique_ptr<TDC> OpenSurface() = 0;

  // Frames: the model changed and the screen follows.
  virtual void SyncMenu() {}
  virtual void SyncClient() {}
  virtual void SyncIcon() {}
  virtual void SyncDecorations() {}
  // The frame has closed: its window goes and the message loop ends.
  virtual void Close(int /*retVal*/) {}

  // Control bars: the gadgets' enabled states changed.
  virtual void SyncGadgets() {}
};

std::unique_ptr<TWindowPeer> MakeWindowPeer(TWindow& window);
std::unique_ptr<TWindowPeer> MakeFramePeer(TFrameWindow& frame);
std::unique_ptr<TWindowPeer> MakeControlBarPeer(TControlBar& bar);

// The widget of a created window, or nullptr.
QWidget* PeerWidget(const TWindow* window);
