#pragma once

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/IdleWait.h"

// Whether modal has the keyboard: shown, the active window, and one of its
// controls focused. The window system activates a window some time after it
// shows, later still on a busy machine, and until then keys typed into it
// go nowhere or to the window behind.
bool ModalHasTheKeyboard(const QWidget& modal);

// Answers the modal dialogs and message boxes that come up while a test
// drives the real frame. A modal run blocks the caller, so the script is armed
// before the action that opens one; it looks for the active modal widget
// every few milliseconds from inside the modal's own event loop and hands it
// to the next answer once the modal has the keyboard, as a student answers
// only what has come up in front of them. A modal that finds no answer left,
// or that is still up when the time is over, is rejected and recorded, so
// that a broken test fails instead of hanging.
class TModalScript {
 public:
  using TAnswer = std::function<void(QWidget& modal)>;

  explicit TModalScript(int timeoutMilliseconds = IdleWaitMilliseconds);
  ~TModalScript();

  void Then(TAnswer answer);
  bool Done() const { return Answers.empty(); }
  // Runs action with a script of answers armed; whether each answer met its
  // modal and no other modal came up.
  static bool Run(std::initializer_list<TAnswer> answers, const std::function<void()>& action);

  // Window titles of the modals answered, in order.
  std::vector<std::string> Titles;
  // Texts of the message boxes answered, in order.
  std::vector<std::string> MessageTexts;
  int Unexpected = 0;

  // Answers.
  static void PressButton(QWidget& modal, const char* text);
  static void CheckRadio(QWidget& modal, int id);
  static void Type(QWidget& modal, const char* text);
  static void PressKey(QWidget& modal, int key);
  // Whole answers: a radio button checked, or a text typed, then OK; OK alone.
  static TAnswer ChooseThenOk(int radio);
  static TAnswer TypeThenOk(const char* text);
  static TAnswer Ok();

 private:
  void Poll();

  std::deque<TAnswer> Answers;
  QTimer Timer;
  QPointer<QWidget> LastAnswered;
  QDeadlineTimer Deadline;
};
