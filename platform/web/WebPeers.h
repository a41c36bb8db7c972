#pragma once

// Private to the browser side: what every peer shares, and the peers of
// each window role.

#include <memory>
#include <string>
#include <vector>

#include "platform/Peers.h"

class TWindow;
class TFrameWindow;
class TControlBar;

// A peer that brings the page up to date with its model when the program
// goes idle or is about to wait (for an event, a modal, a sleep).
class TWebFlushed {
 public:
  virtual ~TWebFlushed() = default;
  virtual void Flush() = 0;
  // The view (the client's size, the screen's scale) changed: what the peer
  // showed is shown anew.
  virtual void ViewChanged() = 0;
};

// The peers on the page, each with the number the page knows it by, and
// the main frame that the page's input goes to. The services own it.
class TWebPeers {
 public:
  int Add(TWebFlushed& peer);
  void Remove(TWebFlushed& peer);

  void SetFrame(TFrameWindow* frame) { MainFrame = frame; }
  TFrameWindow* Frame() const { return MainFrame; }

  // Every shown window painted where a repaint is pending, and the page
  // given what changed since it last was.
  void Flush();
  void ViewChanged();

 private:
  std::vector<TWebFlushed*> Peers;
  int LastId = 0;
  TFrameWindow* MainFrame = nullptr;
};

std::unique_ptr<TWindowPeer> MakeWebWindowPeer(TWindow& window, TWebPeers& peers);
std::unique_ptr<TFramePeer> MakeWebFramePeer(TFrameWindow& frame, TWebPeers& peers);
std::unique_ptr<TControlBarPeer> MakeWebControlBarPeer(TControlBar& bar, TWebPeers& peers);
