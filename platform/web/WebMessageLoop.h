#pragma once

// Private to the browser side: the application's message loop.

#include "platform/Peers.h"
#include "platform/web/WebPage.h"

class TWebPeers;

// Takes the page's input one event at a time, waiting for each (the
// program sleeps through Asyncify meanwhile), and sends it along the same
// routes as the desktop: commands to the frame's route, the control bar's
// buttons to their bar, keys, clicks and a reader's presses to the client.
// Before each wait the frame goes idle (the enablers run) and the page is
// brought up to date.
class TWebMessageLoop : public TMessageLoopPeer {
 public:
  explicit TWebMessageLoop(TWebPeers& peers) : Peers(peers) {}

  int Run() override;
  void Quit(int exitCode) override;

 private:
  void Idle();
  void Dispatch(const WebPage::TEvent& event);

  TWebPeers& Peers;
  bool Quitting = false;
  int ExitCode = 0;
};
