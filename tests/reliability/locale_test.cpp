#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "app/MyApp.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "calc/SigFigs.h"
#include "tests/support/FakeServices.h"

namespace {

// The desktop's locale taken for the C library, as Qt's application object
// does at start on Unix; the C locale again afterwards.
class TDesktopLocale {
 public:
  explicit TDesktopLocale(const char* name) {
    // Built for the tests when the system has none of its own.
    setenv("LOCPATH", STOIKON_LOCALE_DIR, 0);
    setenv("LC_ALL", name, 1);
    Active = std::setlocale(LC_ALL, "") != nullptr;
  }
  ~TDesktopLocale() {
    unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
  }
  TDesktopLocale(const TDesktopLocale&) = delete;
  TDesktopLocale& operator=(const TDesktopLocale&) = delete;

  bool Active;
};

// A classroom whose desktops write 12,5 for twelve and a half: the value
// typed and the numbers shown still use the decimal point.
TEST(DecimalCommaDesktop, EntryAndNumbersKeepTheDecimalPoint) {
  TDesktopLocale german("de_DE.UTF-8");
  if (!german.Active) GTEST_SKIP() << "no de_DE.UTF-8 locale to start the program in";
  TFakeServices fake;
  TMyApp app;  // the program's own start-up, after Qt's
  TDrawWindow window(nullptr);
  window.SetupWindow();
  fake.DialogAnswers.push_back(TDialogAnswer::Check(503));  // water
  ASSERT_TRUE(window.NewSubstance());
  fake.DialogAnswers.push_back(TDialogAnswer::Type("12.345"));
  window.EvCommand(CM_NEWMASS);
  EXPECT_EQ(window.Mass, 12.3f);
  FormatNumberText(window.NumberText, 6.02e23f);
  EXPECT_STREQ(window.NumberText, "6.02e+23");
}

}  // namespace
