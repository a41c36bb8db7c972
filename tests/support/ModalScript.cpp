#include "tests/support/ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include "platform/Translation.h"

namespace {
constexpr int PollMilliseconds = 5;

void Reject(QWidget& modal) {
  if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
  else modal.close();
}
}  // namespace

bool ModalHasTheKeyboard(const QWidget& modal) {
  const QWidget* focus = QApplication::focusWidget();
  return modal.isVisible() && QApplication::activeWindow() == &modal && focus && modal.isAncestorOf(focus);
}

TModalScript::TModalScript(int timeoutMilliseconds) : Deadline(timeoutMilliseconds) {
  QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
  Timer.start(PollMilliseconds);
}

TModalScript::~TModalScript() { Timer.stop(); }

void TModalScript::Then(TAnswer answer) { Answers.push_back(std::move(answer)); }

void TModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (Deadline.hasExpired()) {
    while ((modal = QApplication::activeModalWidget())) {
      ++Unexpected;
      Reject(*modal);
    }
    Timer.stop();
    return;
  }
  if (!modal || modal == LastAnswered || !ModalHasTheKeyboard(*modal)) return;
  LastAnswered = modal;
  Titles.push_back(modal->windowTitle().toStdString());
  if (auto* box = qobject_cast<QMessageBox*>(modal)) MessageTexts.push_back(box->text().toStdString());
  if (Answers.empty()) {
    ++Unexpected;
    Reject(*modal);
    return;
  }
  // Given from a call of its own, not from inside this poll: a timer does
  // not fire again inside its own handler, and a modal the answer opens in
  // turn needs answering too.
  QTimer::singleShot(0, modal, [answer = std::move(Answers.front()), modal] { answer(*modal); });
  Answers.pop_front();
}

void TModalScript::PressButton(QWidget& modal, const char* text) {
  for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
    if (button->text().remove('&') == QString::fromUtf8(Translated(text))) {
      button->click();
      return;
    }
  }
  Reject(modal);
}

void TModalScript::CheckRadio(QWidget& modal, int id) {
  if (auto* radio = modal.findChild<QRadioButton*>(QString::number(id))) radio->click();
}

void TModalScript::Type(QWidget& modal, const char* text) {
  if (auto* edit = modal.findChild<QLineEdit*>()) QTest::keyClicks(edit, QString::fromUtf8(text));
}

void TModalScript::PressKey(QWidget& modal, int key) {
  QWidget* target = modal.focusWidget() ? modal.focusWidget() : &modal;
  QTest::keyClick(target, static_cast<Qt::Key>(key));
}

bool TModalScript::Run(std::initializer_list<TAnswer> answers, const std::function<void()>& action) {
  TModalScript script;
  for (const TAnswer& answer : answers) script.Then(answer);
  action();
  return script.Done() && script.Unexpected == 0;
}

TModalScript::TAnswer TModalScript::ChooseThenOk(int radio) {
  return [radio](QWidget& modal) {
    CheckRadio(modal, radio);
    PressButton(modal, "OK");
  };
}

TModalScript::TAnswer TModalScript::TypeThenOk(const char* text) {
  return [text](QWidget& modal) {
    Type(modal, text);
    PressButton(modal, "OK");
  };
}

TModalScript::TAnswer TModalScript::Ok() {
  return [](QWidget& modal) { PressButton(modal, "OK"); };
}
