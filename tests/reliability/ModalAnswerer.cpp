/*
 * Answers open modals from a zero-interval timer that keeps firing inside a modal's own event
 * loop. Poll notices a new modal, waits until it has the keyboard and queues one answer; Answer
 * then draws a weighted choice, logs it and sends it as key or mouse input. Choices come from the
 * shared random generator, so the order of draws is part of what a seed replays.
 */
#include "tests/reliability/ModalAnswerer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/reliability/HostileTexts.h"
#include "tests/support/IdleWait.h"
#include "tests/support/ModalScript.h"

namespace {

constexpr int MostAnswersLeavingOpen = 5;

std::string TitleOf(const QWidget& modal) { return "\"" + modal.windowTitle().toStdString() + "\""; }

}  // namespace

TModalAnswerer::TModalAnswerer(std::mt19937& random, TActionLog& log) : Random(random), Log(log) {
  QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
  Timer.start(0);
}

void TModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  // Current is a QPointer and turns null when its modal is destroyed, so a later modal at the same
  // address still counts as new and gets a fresh deadline and answer count.
  if (modal != Current) {
    Current = modal;
    CurrentReady.setRemainingTime(IdleWaitMilliseconds);
    AnswersToCurrent = 0;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    ++Opened[TitleOf(*modal) + (box ? " " + box->text().toStdString() : "")];
  }
  if (AnswerQueued) return;
  if (!ModalHasTheKeyboard(*modal)) {
    if (!CurrentReady.hasExpired()) return;
    if (NeverReady.empty()) NeverReady = TitleOf(*modal) + " never got the keyboard";
    modal->close();
    return;
  }
  // Given from a call of its own, not from inside this poll: a timer does
  // not fire again inside its own handler, and a modal the answer opens in
  // turn needs answers too.
  AnswerQueued = true;
  const bool mayStayOpen = ++AnswersToCurrent <= MostAnswersLeavingOpen;
  QTimer::singleShot(0, &Timer, [this, target = QPointer<QWidget>(modal), mayStayOpen] {
    // Cleared before answering, because the answer may open another modal and not return until it
    // closes; Poll has to be able to queue answers for that one meanwhile.
    AnswerQueued = false;
    if (target && target->isVisible()) Answer(*target, mayStayOpen);
  });
}

void TModalAnswerer::Answer(QWidget& modal, bool mayStayOpen) {
  const std::string title = TitleOf(modal);
  if (modal.inherits("QAbstractPrintDialog")) {
    Log.Add("  answer " + title + ": Esc");
    QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Escape);
    return;
  }
  const auto radios = modal.findChildren<QRadioButton*>();
  auto* edit = modal.findChild<QLineEdit*>();
  const auto buttons = modal.findChildren<QPushButton*>();
  enum TAnswer { Radio, Type, Button, Escape, Enter, CloseBox };
  // Weights of the answers that leave the modal open come first.
  const int weights[] = {mayStayOpen && !radios.empty() ? 3 : 0, mayStayOpen && edit ? 3 : 0,
                         buttons.empty() ? 0 : 2, 1, 1, 1};
  std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
  switch (pick(Random)) {
    case Radio: {
      QRadioButton* radio = radios[Random() % radios.size()];
      Log.Add("  answer " + title + ": check " + radio->objectName().toStdString());
      QTest::mouseClick(radio, Qt::LeftButton);
      break;
    }
    case Type: {
      const std::string& text = StudentTexts()[Random() % StudentTexts().size()];
      Log.Add("  answer " + title + ": type \"" + text + "\"");
      // Selecting everything first makes the typed text replace the old one. For the empty text no
      // key follows, so the field keeps what it had.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edit, QString::fromStdString(text));
      break;
    }
    case Button: {
      QPushButton* button = buttons[Random() % buttons.size()];
      Log.Add("  answer " + title + ": press " + button->text().toStdString());
      QTest::mouseClick(button, Qt::LeftButton);
      break;
    }
    case Escape:
      Log.Add("  answer " + title + ": Esc");
      QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Escape);
      break;
    case Enter:
      Log.Add("  answer " + title + ": Enter");
      QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Return);
      break;
    case CloseBox:
      Log.Add("  answer " + title + ": close box");
      modal.close();
      break;
  }
}
