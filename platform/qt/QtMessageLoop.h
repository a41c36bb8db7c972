#pragma once

// Private to the Qt side: the application's message loop.

#include <QEventLoop>

#include "platform/Peers.h"

// A loop of its own rather than the Qt application's: ending it leaves
// later event loops (a test's, say) working. Only the main window's
// closing ends it, not that of a help viewer.
class TQtMessageLoop : public TMessageLoopPeer {
 public:
  int Run() override;
  void Quit(int exitCode) override { Loop.exit(exitCode); }

 private:
  QEventLoop Loop;
};
