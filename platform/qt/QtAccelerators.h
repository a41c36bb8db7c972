#pragma once

// Private to the Qt side: the application's accelerators on Qt.

#include <QObject>
#include <vector>

#include "platform/Application.h"

class QKeyEvent;
class QWidget;
class TFrameWindow;

// The ways an accelerator table may name a key press: its virtual key with
// the modifiers, and the character it types.
std::vector<TAccelerator> AcceleratorKeysOf(const QKeyEvent& event);

// Watches the key presses of the application. One that the application's
// accelerator table knows, made in the frame's window while no modal dialog
// or popup menu is up, sends its command along the frame's route instead of
// reaching any widget (the menu bar's mnemonics included).
class TQtAcceleratorFilter : public QObject {
 public:
  TQtAcceleratorFilter(TFrameWindow& frame, QWidget& frameWidget);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  unsigned CommandFor(QObject* watched, const QKeyEvent& event) const;

  TFrameWindow& Frame;
  QWidget& FrameWidget;
};
