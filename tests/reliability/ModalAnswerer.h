#pragma once

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <random>
#include <string>

#include "tests/reliability/ActionLog.h"

// Answers whatever modal dialog or message box is up, as a student might:
// any radio button, a text typed, OK, Cancel, Esc, Enter or the close box.
// A modal run blocks whoever opened it, so the answers come from a timer
// that fires inside the modal's own event loop, and only once the modal has
// the keyboard, so that a seed replays the same answers however busy the
// machine is. Each modal gets a few answers that leave it open, then one
// that ends it. Qt's own print dialog is always cancelled: what it would
// print goes to a printer or a file, not to the program.
class TModalAnswerer {
 public:
  TModalAnswerer(std::mt19937& random, TActionLog& log);

  // How often each modal came up, by its title and text: what the run
  // reached.
  const std::map<std::string, int>& Reached() const { return Opened; }

  // The first modal that never got the keyboard, or an empty text. Such a
  // modal is closed, so that the run goes on rather than hangs.
  const std::string& Fault() const { return NeverReady; }

 private:
  void Poll();
  void Answer(QWidget& modal, bool mayStayOpen);

  std::mt19937& Random;
  TActionLog& Log;
  QTimer Timer;
  QPointer<QWidget> Current;
  QDeadlineTimer CurrentReady;
  int AnswersToCurrent = 0;
  bool AnswerQueued = false;
  std::map<std::string, int> Opened;
  std::string NeverReady;
};
