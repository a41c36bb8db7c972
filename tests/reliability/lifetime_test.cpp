#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QAbstractButton>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "tests/support/PeerWidgets.h"
#include "platform/Ctl3d.h"
#include "platform/qt/QtServices.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/reliability/ClockedQtServices.h"
#include "tests/reliability/FrameWidgets.h"
#include "tests/reliability/StudentStep.h"
#include "tests/support/ModalScript.h"

namespace {

constexpr int Water = 503;   // Auto-mode choice
constexpr int Sulfur = 507;  // Manual-mode choice, one S tile

bool ChartComplete(const TDrawWindow& w) {
  return w.Mass != 0 && w.Moles != 0 && w.Particles != 0 && (!w.IsGas || w.Volume != 0);
}

int ViewersShown() {
  int shown = 0;
  for (QWidget* widget : QApplication::allWidgets())
    shown += qobject_cast<QTextBrowser*>(widget) && widget->isVisible();
  return shown;
}

// Runs action with the modals it opens answered in turn by answers; any
// other modal fails the test.
void Answering(std::initializer_list<TModalScript::TAnswer> answers, const std::function<void()>& action) {
  TModalScript script;
  for (const TModalScript::TAnswer& answer : answers) script.Then(answer);
  action();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.Unexpected, 0);
  Settle();
}

TModalScript::TAnswer Check(int radio) {
  return [radio](QWidget& modal) {
    TModalScript::CheckRadio(modal, radio);
    TModalScript::PressButton(modal, "OK");
  };
}

TModalScript::TAnswer Type(const char* text) {
  return [text](QWidget& modal) {
    TModalScript::Type(modal, text);
    TModalScript::PressButton(modal, "OK");
  };
}

QPoint CentreOfFactor(int factor) {
  for (const TFactorBox& box : FactorBoxes) {
    if (box.Factor == factor) return {(box.Box.left + box.Box.right) / 2, (box.Box.top + box.Box.bottom) / 2};
  }
  return {};
}

void PressOk(QWidget& modal) { TModalScript::PressButton(modal, "OK"); }

void PressF2(TStoikonWindow& frame) { QTest::keyClick(FrameWidget(frame), Qt::Key_F2); }

void ClickButton(TStoikonWindow& frame, unsigned command) {
  frame.IdleAction();
  QAbstractButton* button = ButtonWidget(frame, command);
  ASSERT_TRUE(button && button->isEnabled()) << command;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Auto mode: water, 5 g typed, Calculate until the chart is complete.
void WorkAutoChart(TStoikonWindow& frame) {
  ClickMenuItem(MenuCommand(frame, CM_AUTO));
  Answering({Check(Water)}, [&] { PressF2(frame); });
  ASSERT_EQ(frame.GetClientWindow(), frame.DrawWindow);
  TDrawWindow& w = *frame.DrawWindow;
  Answering({Type("5")}, [&] { ClickButton(frame, CM_NEWMASS); });
  ASSERT_EQ(w.Mass, 5.0f);
  for (TQuantityKind kind : AllQuantityKinds) {
    if (QuantityOf(w, kind) != 0 || (kind == KindVolume && !w.IsGas)) continue;
    Answering({Check(511 + kind)}, [&] { ClickButton(frame, CM_CALCULATE); });
  }
  EXPECT_TRUE(ChartComplete(w));
  EXPECT_FALSE(w.CalcPending);
}

// Manual mode: sulfur, its one tile for the gram formula mass, then the
// right factor for every step until the chart is complete.
void WorkManualChart(TStoikonWindow& frame) {
  ClickMenuItem(MenuCommand(frame, CM_MANUAL));
  Answering({Check(Sulfur)}, [&] { PressF2(frame); });
  ASSERT_EQ(frame.GetClientWindow(), frame.PracticeWindow);
  TPracticeWindow& w = *frame.PracticeWindow;
  QWidget* widget = PeerWidget(&w);
  const TRect tile = TileRect(0);
  Answering({PressOk}, [&] { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(tile.left + 32, tile.top + 32)); });
  ASSERT_TRUE(w.QuestionActive);
  // Each question takes at most two factors; three questions at most.
  for (int click = 0; click < 6 && !ChartComplete(w); ++click) {
    ASSERT_TRUE(w.QuestionActive);
    const bool lastOfQuestion = w.Route[w.Step + 1] == RouteEnd;
    TModalScript script;
    if (lastOfQuestion) script.Then(PressOk);  // "Hooray!!!"
    script.Then(PressOk);                      // the completed chart, if it is
    QTest::mouseClick(widget, Qt::LeftButton, {}, CentreOfFactor(w.Route[w.Step]));
    EXPECT_EQ(script.Unexpected, 0);
    Settle();
  }
  EXPECT_TRUE(ChartComplete(w));
}

void OpenBothHelpFiles(TStoikonWindow& frame) {
  ClickMenuItem(MenuCommand(frame, CM_HELPINDEX));
  ClickMenuItem(MenuCommand(frame, CM_HELPUSING));
  Settle();
  EXPECT_EQ(ViewersShown(), 2);
}

// The program as it runs, splash aside (its hold passes on the scripted
// clock): started, both modes worked, help opened, left with Alt+x, which
// closes the help viewers too. The sanitizers watch for leaks and use after
// free; once the program and its services are gone, as at the end of main,
// no window of the program, help viewers included, is left.
TEST(Lifetime, StartWorkBothModesOpenHelpAndExit) {
  int exitCode = -1;
  {
    TClockedQtServices services(1'000'000'000);
    TMyApp app;
    const HINSTANCE instance = GetProgramInstance();
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    Ctl3dColorChange();
    // The splash lets timers run before the frame exists: the work starts
    // once start-up is over, the accelerators being its last step, inside
    // the program's own message loop, and always leaves it.
    QTimer start;
    QObject::connect(&start, &QTimer::timeout, [&app, &start] {
      if (app.GetAccelerators().empty()) return;
      start.stop();
      auto& frame = dynamic_cast<TStoikonWindow&>(*app.GetMainWindow());
      WorkAutoChart(frame);
      WorkManualChart(frame);
      OpenBothHelpFiles(frame);
      QTest::keyClick(FrameWidget(frame), Qt::Key_X, Qt::AltModifier);
      if (!frame.IsClosed()) {
        ADD_FAILURE() << "Alt+x left the frame open";
        app.QuitMessageLoop(1);
      }
    });
    start.start(0);
    exitCode = app.Run();
    EXPECT_EQ(ViewersShown(), 0);
  }
  EXPECT_EQ(exitCode, 0);
  Settle();
  for (QWidget* window : QApplication::topLevelWidgets())
    ADD_FAILURE() << "a window outlived the program: " << window->metaObject()->className() << " "
                  << window->windowTitle().toStdString();
}

}  // namespace
