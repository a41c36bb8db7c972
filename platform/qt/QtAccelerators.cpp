#include "platform/qt/QtAccelerators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/Application.h"
#include "platform/Frame.h"
#include "platform/qt/QtKeys.h"

namespace {

// The character typed; with Alt or Control some platforms give no text, so
// a letter falls back to its key.
int CharacterOf(const QKeyEvent& event) {
  QString text = event.text();
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F) return text[0].unicode();
  int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z)
    return (event.modifiers() & Qt::ShiftModifier) ? key : key - Qt::Key_A + 'a';
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  return 0;
}

}  // namespace

std::vector<TAccelerator> AcceleratorKeysOf(const QKeyEvent& event) {
  Qt::KeyboardModifiers modifiers = event.modifiers();
  TAccelerator base;
  base.Alt = modifiers & Qt::AltModifier;
  base.Control = modifiers & Qt::ControlModifier;
  base.Shift = modifiers & Qt::ShiftModifier;

  std::vector<TAccelerator> keys;
  if (unsigned virtualKey = VirtualKeyOf(event.key())) {
    TAccelerator key = base;
    key.Kind = TAccelerator::VirtualKey;
    key.Key = static_cast<int>(virtualKey);
    keys.push_back(key);
  }
  if (int character = CharacterOf(event)) {
    TAccelerator key = base;
    key.Kind = TAccelerator::Character;
    key.Key = character;
    keys.push_back(key);
  }
  return keys;
}

TQtAcceleratorFilter::TQtAcceleratorFilter(TFrameWindow& frame, QWidget& frameWidget)
    : QObject(&frameWidget), Frame(frame), FrameWidget(frameWidget) {
  qApp->installEventFilter(this);
}

unsigned TQtAcceleratorFilter::CommandFor(QObject* watched, const QKeyEvent& event) const {
  TApplication* application = Frame.GetApplication();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!application || !widget || widget->window() != &FrameWidget) return 0;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return 0;
  std::vector<TAccelerator> keys = AcceleratorKeysOf(event);
  for (const TAccelerator& key : keys) {
    if (unsigned command = application->TranslateAccelerator(key)) return command;
  }
  // A command item of the menu bar runs at once on Alt and its mnemonic;
  // left to the bar, the first press would only highlight it.
  bool altOnly = (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) == Qt::AltModifier;
  for (const TAccelerator& key : keys) {
    if (altOnly && key.Kind == TAccelerator::Character && Frame.GetMenu())
      if (unsigned command = Frame.GetMenu()->CommandOfMnemonic(static_cast<char>(key.Key))) return command;
  }
  return 0;
}

bool TQtAcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  unsigned command = CommandFor(watched, *static_cast<QKeyEvent*>(event));
  if (!command) return false;
  // Taking the shortcut override keeps the key from the menu bar's mnemonics;
  // the key press that follows sends the command.
  event->accept();
  if (event->type() == QEvent::KeyPress) Frame.RouteCommand(command);
  return true;
}
