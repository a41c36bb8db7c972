#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "tests/reliability/ActionLog.h"
#include "tests/reliability/ClockedQtServices.h"
#include "tests/reliability/FrameInvariants.h"
#include "tests/reliability/ModalAnswerer.h"
#include "tests/reliability/StudentStep.h"

namespace {

// The offscreen platform says so for every dialog it raises: a step's worth
// of noise each time.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << "\n";
}

unsigned long FromEnvironment(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

TStoikonWindow& MainFrame(TMyApp& app) { return dynamic_cast<TStoikonWindow&>(*app.GetMainWindow()); }

// A seeded random student works the real frame on the offscreen platform;
// after every step the frame must be sound. A failure names the seed and
// the step; STOIKON_MONKEY_SEED and STOIKON_MONKEY_STEPS replay it.
TEST(Monkey, NothingAStudentDoesBreaksTheFrame) {
  const unsigned long seed = FromEnvironment("STOIKON_MONKEY_SEED", 1);
  const unsigned long steps = FromEnvironment("STOIKON_MONKEY_STEPS", 100000);
  // The frame seeds the program's generator from the clock.
  const QtMessageHandler previousHandler = qInstallMessageHandler(DropPlatformNotes);
  TClockedQtServices services(1'000'000'000 + static_cast<long long>(seed));
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  TActionLog log;
  TMyApp app;
  app.InitInstance();
  TModalAnswerer answerer(random, log);

  unsigned long starts = 1;
  for (unsigned long step = 1; step <= steps; ++step) {
    if (MainFrame(app).IsClosed()) {
      log.Add("start again");
      app.InitInstance();
      ++starts;
    }
    log.Add("step " + std::to_string(step) + ":");
    DoStudentStep(MainFrame(app), random, log);
    Settle();
    std::string fault = answerer.Fault();
    if (fault.empty()) fault = MainFrame(app).IsClosed() ? OpenModalFault() : FrameFault(MainFrame(app));
    ASSERT_EQ(fault, "") << "seed " << seed << ", step " << step
                         << " (replay: STOIKON_MONKEY_SEED=" << seed << " STOIKON_MONKEY_STEPS=" << step
                         << ")\nlast actions:\n"
                         << log.Recent();
  }
  qInstallMessageHandler(previousHandler);
  std::cout << "seed " << seed << ": " << steps << " steps, " << starts << " starts; reached:\n";
  for (const auto& [modal, times] : answerer.Reached()) std::cout << "  " << times << " x " << modal << "\n";
}

}  // namespace
