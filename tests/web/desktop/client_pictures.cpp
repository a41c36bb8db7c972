// Renders the client window of the desktop program, and nothing around it,
// in the states that the browser test reaches by input, so that the two
// pictures can be compared pixel by pixel:
//
//   stoikon_client_pictures OUT_DIR SEED [Qt options]
//
// It builds the real frame on the real Qt services, works it as a student
// would (dialogs answered as they come up) and grabs the client's widget
// after each state, as OUT_DIR/NAME.png. The random generator is seeded
// with SEED, the seed the browser page is given, so that Manual mode draws
// the same question; the question goes to OUT_DIR/manual-question.txt.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/BlankWindow.h"
#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/DrawWindow.h"
#include "platform/Ctl3d.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PeerWidgets.h"

namespace {

QDir OutDir;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "stoikon_client_pictures: %s\n", what.c_str());
  std::exit(1);
}

// Lets the program go idle: painting and the command enablers run.
void Idle() {
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();
}

void Save(const TWindow* client, const char* name) {
  QWidget* widget = PeerWidget(client);
  if (!widget) Fail(std::string("no widget shows the client for ") + name);
  QString path = OutDir.filePath(QString::fromUtf8(name) + QStringLiteral(".png"));
  if (!widget->grab().toImage().save(path)) Fail("cannot write " + path.toStdString());
  std::printf("%s\n", path.toLocal8Bit().constData());
}

// The question as a reader reads it, into OUT_DIR/manual-question.txt: the
// browser's page must ask the same to be compared.
void SaveQuestion(const TWindow& window) {
  for (const TAccessibleItem& item : window.GetAccessibleItems()) {
    if (item.Name.rfind("How many ", 0) != 0) continue;
    QFile file(OutDir.filePath(QStringLiteral("manual-question.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(item.Name.c_str()) != static_cast<qint64>(item.Name.size()))
      Fail("cannot write the question");
    return;
  }
  Fail("no question is asked");
}

// Runs action, which opens the given modals in turn, and checks that each
// came and went.
void Answering(std::initializer_list<TModalScript::TAnswer> answers, const std::function<void()>& action) {
  if (!TModalScript::Run(answers, action)) Fail("a dialog did not come up as expected");
  Idle();
}

void ClickTile(TPracticeWindow& window, int index) { window.EvLButtonUp(0, CentreOf(TileRect(index))); }

// Manual mode: sulfur dioxide, its tiles picked once each, then the gram
// formula mass completed and the first factor of the question picked.
void ManualScreens(TStoikonWindow& frame) {
  Save(frame.BlankWindow, "prompt");
  Answering({TModalScript::ChooseThenOk(501)}, [&] { frame.CmNewSubstance(); });  // SO2
  TPracticeWindow& window = *frame.PracticeWindow;
  ClickTile(window, 0);  // S
  ClickTile(window, 1);  // O
  Idle();
  Save(&window, "manual-tiles");

  Answering({TModalScript::Ok()}, [&] { ClickTile(window, 1); });  // O: "Goody for you!!"
  Save(&window, "manual-question");
  SaveQuestion(window);
  for (const TFactorBox& box : FactorBoxes) {
    if (box.Factor == window.Route[0]) window.EvLButtonUp(0, CentreOf(box.Box));
  }
  Idle();
  Save(&window, "manual-pick");
}

// Auto mode: water, 36 g given, then moles and molecules worked out.
void AutoScreens(TStoikonWindow& frame) {
  frame.CmAuto();
  Answering({TModalScript::ChooseThenOk(503)}, [&] { frame.CmNewSubstance(); });  // H2O
  TDrawWindow& window = *frame.DrawWindow;
  Save(&window, "auto-start");
  Answering({TModalScript::TypeThenOk("36")}, [&] { window.NewMass(); });
  Save(&window, "auto-given");
  Answering({TModalScript::ChooseThenOk(512)}, [&] { window.Calculate(); });  // moles
  Answering({TModalScript::ChooseThenOk(513)}, [&] { window.Calculate(); });  // molecules
  Save(&window, "auto-chart");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  bool seedIsNumber = false;
  const unsigned seed = arguments.size() == 3 ? arguments.at(2).toUInt(&seedIsNumber) : 0;
  if (!seedIsNumber) {
    std::fputs("usage: stoikon_client_pictures OUT_DIR SEED [Qt options]\n", stderr);
    return 2;
  }
  OutDir.setPath(arguments.at(1));
  if (!OutDir.mkpath(QStringLiteral("."))) Fail("cannot make " + OutDir.path().toStdString());

  // A surface's own font is the system's on the desktop; the browser has
  // none to ask and draws Liberation Sans with a cell of 16 px, 14 px high
  // (platform/web/WebFonts.cpp). The same here, so that the prompt is
  // drawn alike too.
  QFont systemFont(QStringLiteral("Liberation Sans"));
  systemFont.setPixelSize(14);
  QApplication::setFont(systemFont);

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
    frame->Create();
    application.SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
    Services().SeedRandom(seed);
    Idle();

    ManualScreens(*frame);
    AutoScreens(*frame);
  }
  InstallServices(nullptr);
  return 0;
}
