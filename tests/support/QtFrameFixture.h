#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "tests/support/IdleWait.h"
#include "tests/support/PeerWidgets.h"

// The real frame on the real Qt services, on the offscreen platform, made
// as the program makes it (the splash hold aside) and active.
class QtFrameFixture : public testing::Test {
 protected:
  void SetUp() override {
    Frame = new TStoikonWindow(nullptr, "Stoikon");
    App.SetMainWindow(Frame);
    Frame->Create();
    App.SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
    Activate();
  }

  void TearDown() override { InstallServices(Previous); }

  // Keys go to the active window; the offscreen platform has no window
  // manager to give the frame its activation.
  void Activate() {
    FrameWidget()->activateWindow();
    Idle();
  }

  // Lets the program go idle, so that painting and the enablers run, until
  // the frame has the keyboard again: a closed modal hands it back through
  // the window system, which takes its time on a busy machine.
  void Idle() const {
    EXPECT_TRUE(IdleUntil([this] { return FrameHasTheKeyboard(); })) << "the frame did not get the keyboard back";
  }

  // No modal is up and the frame is the active window.
  bool FrameHasTheKeyboard() const {
    return !QApplication::activeModalWidget() && QApplication::activeWindow() == FrameWidget();
  }

  // Idles until widget has the keyboard focus.
  testing::AssertionResult FocusComesTo(const QWidget* widget) const {
    if (IdleUntil([widget] { return QApplication::focusWidget() == widget; })) return testing::AssertionSuccess();
    const QWidget* focus = QApplication::focusWidget();
    return testing::AssertionFailure() << "the focus is on " << (focus ? focus->metaObject()->className() : "nothing");
  }

  QWidget* FrameWidget() const { return PeerWidget(Frame); }

  QAction* MenuAction(const char* text) const {
    for (QAction* action : FrameWidget()->findChildren<QAction*>()) {
      if (action->text() == QString::fromUtf8(text)) return action;
    }
    return nullptr;
  }

  // The control-bar button of a command.
  QAbstractButton* Button(unsigned command) const {
    return PeerWidget(Frame->ControlBar)->findChild<QAbstractButton*>(QString::number(command));
  }

  std::unique_ptr<TQtServices> QtServices = std::make_unique<TQtServices>();
  TServices* Previous = InstallServices(QtServices.get());
  TMyApp App;
  TStoikonWindow* Frame = nullptr;
};
