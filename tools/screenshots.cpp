// Renders Stoikon's main screens through the program's own drawing, for the
// software centre and the README:
//
//   stoikon_screenshots OUT_DIR [Qt options]
//
// It builds the real frame on the real Qt services, works it as a student
// would (dialogs answered as they come up) and grabs the windows. Run it on
// the offscreen platform; scripts/screenshots.sh does.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/DrawWindow.h"
#include "platform/Ctl3d.h"
#include "platform/LanguageChoice.h"
#include "platform/Services.h"
#include "platform/Translation.h"
#include "platform/qt/QtServices.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/ModalScript.h"

namespace {

// The random draws that give the Manual question a route of two factors,
// and so a setup of two picks.
constexpr unsigned ManualSeed = 7;

QDir OutDir;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "stoikon_screenshots: %s\n", what.c_str());
  std::exit(1);
}

// Lets the program go idle: painting and the command enablers run.
void Idle() {
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();
}

void Save(QWidget& widget, const char* name) {
  QString path = OutDir.filePath(QString::fromUtf8(name));
  if (!widget.grab().toImage().save(path)) Fail("cannot write " + path.toStdString());
  std::printf("%s\n", path.toLocal8Bit().constData());
}

// The main frame's window: the one visible top-level window that is not a
// dialog or message box.
QWidget& FrameWidget() {
  QWidget* frame = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || widget->isModal()) continue;
    if (frame) Fail("more than one main window is open");
    frame = widget;
  }
  if (!frame) Fail("the main window is not open");
  return *frame;
}

// Runs action, which opens the given modals in turn, and checks that each
// came and went.
void Answering(std::initializer_list<TModalScript::TAnswer> answers, const std::function<void()>& action) {
  if (!TModalScript::Run(answers, action)) Fail("a dialog did not come up as expected");
  Idle();
}

// Manual mode: sulfur dioxide chosen, its gram formula mass built from one S
// and two O tiles, and the question answered by picking both factors.
void ManualQuestion(TStoikonWindow& frame) {
  Answering({[](QWidget& modal) {
               TModalScript::CheckRadio(modal, 501);  // SO2
               Idle();
               Save(modal, "substance.png");
               TModalScript::PressButton(modal, "OK");
             }},
            [&] { frame.CmNewSubstance(); });
  TPracticeWindow& window = *frame.PracticeWindow;
  Services().SeedRandom(ManualSeed);
  window.EvLButtonUp(0, CentreOf(TileRect(0)));  // S
  window.EvLButtonUp(0, CentreOf(TileRect(1)));  // O
  Answering({TModalScript::Ok()}, [&] { window.EvLButtonUp(0, CentreOf(TileRect(1))); });  // O: "Goody for you!!"
  if (!window.QuestionActive || window.Route[1] == RouteEnd || window.Route[2] != RouteEnd)
    Fail("the Manual question does not take two factors");

  auto pick = [&](int step) {
    for (const TFactorBox& box : FactorBoxes) {
      if (box.Factor == window.Route[step]) window.EvLButtonUp(0, CentreOf(box.Box));
    }
  };
  pick(0);
  Idle();
  // Taken while "Hooray!!!" is up: the next question clears the setup.
  Answering({[](QWidget& modal) {
              Save(FrameWidget(), "manual.png");
              TModalScript::PressButton(modal, "OK");
            }},
            [&] { pick(1); });
}

// Auto mode: water, 36 g given, then moles and molecules worked out.
void AutoSetup(TStoikonWindow& frame) {
  frame.CmAuto();
  Answering({TModalScript::ChooseThenOk(503)}, [&] { frame.CmNewSubstance(); });  // H2O
  TDrawWindow& window = *frame.DrawWindow;
  Answering({TModalScript::TypeThenOk("36")}, [&] { window.NewMass(); });
  Answering({TModalScript::ChooseThenOk(512)}, [&] { window.Calculate(); });  // moles
  Answering({TModalScript::ChooseThenOk(513)}, [&] { window.Calculate(); });  // molecules
  Save(FrameWidget(), "auto.png");
}

// The same chart as a teacher shows it on a projector of 1280 x 720:
// fitted to the window, in high contrast.
void ProjectorView(TStoikonWindow& frame) {
  QWidget& window = FrameWidget();
  window.showNormal();
  window.resize(1280, 720);
  frame.CmFitToWindow();
  frame.CmHighContrast();
  Idle();
  Save(window, "projector.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  if (QCoreApplication::arguments().size() != 2) {
    std::fputs("usage: stoikon_screenshots OUT_DIR [Qt options]\n", stderr);
    return 2;
  }
  OutDir.setPath(QCoreApplication::arguments().at(1));
  if (!OutDir.mkpath(QStringLiteral("."))) Fail("cannot make " + OutDir.path().toStdString());

  // In the desktop's language, as the program starts.
  UseLanguage(ChosenLanguage(std::nullopt, DesktopLanguages(std::getenv)));
  TQtServices services;
  InstallServices(&services);
  {
    // As the program starts, the splash hold aside.
    TMyApp application;
    HINSTANCE instance = GetProgramInstance();
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    Ctl3dColorChange();
    application.EnableCtl3d(true);
    auto* frame = new TStoikonWindow(nullptr, "Stoikon");
    application.SetMainWindow(frame);
    frame->SetIcon("ICON_1");
    frame->Create();
    application.SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
    Idle();

    ManualQuestion(*frame);
    AutoSetup(*frame);
    ProjectorView(*frame);
  }
  InstallServices(nullptr);
  return 0;
}
