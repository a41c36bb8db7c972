#pragma once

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
// that fires inside the modal's own event loop. Each modal gets a few
// answers that leave it open, then one that ends it.
class TModalAnswerer {
 public:
  TModalAnswerer(std::mt19937& random, TActionLog& log);

  // How often each modal came up, by its title and text: what the run
  // reached.
  const std::map<std::string, int>& Reached() const { return Opened; }

 private:
  void Poll();
  void Answer(QWidget& modal, bool mayStayOpen);

  std::mt19937& Random;
  TActionLog& Log;
  QTimer Timer;
  QPointer<QWidget> Current;
  int AnswersToCurrent = 0;
  std::map<std::string, int> Opened;
};
