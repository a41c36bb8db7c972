#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <vector>

#include "platform/qt/QtHelpViewers.h"
#include "platform/Services.h"

namespace {

std::vector<QTextBrowser*> OpenViewers() {
  std::vector<QTextBrowser*> viewers;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<QTextBrowser*>(window); viewer && viewer->isVisible()) viewers.push_back(viewer);
  }
  return viewers;
}

class HelpViewerTest : public testing::Test {
 protected:
  bool QtWinHelp(QWidget* owner, const char* file, unsigned command) { return Viewers.WinHelp(owner, file, command); }

  TQtHelpViewers Viewers;
};

TEST_F(HelpViewerTest, ContentsOpensOneViewerPerFileAndQuitClosesIt) {
  EXPECT_TRUE(QtWinHelp(nullptr, "STOIKON.HLP", HELP_CONTENTS));
  ASSERT_EQ(OpenViewers().size(), 1u);
  EXPECT_FALSE(OpenViewers()[0]->toPlainText().isEmpty());

  EXPECT_TRUE(QtWinHelp(nullptr, "STOIKON.HLP", HELP_CONTENTS));  // raised again, not a second one
  EXPECT_EQ(OpenViewers().size(), 1u);
  EXPECT_TRUE(QtWinHelp(nullptr, "WINHELP.HLP", HELP_CONTENTS));
  EXPECT_EQ(OpenViewers().size(), 2u);

  // The name matches whatever its case.
  EXPECT_TRUE(QtWinHelp(nullptr, "stoikon.hlp", HELP_QUIT));
  EXPECT_EQ(OpenViewers().size(), 1u);
  EXPECT_TRUE(QtWinHelp(nullptr, "WINHELP.HLP", HELP_QUIT));
  EXPECT_TRUE(OpenViewers().empty());
}

TEST_F(HelpViewerTest, QuitWithoutAViewerDoesNothing) {
  EXPECT_TRUE(QtWinHelp(nullptr, "STOIKON.HLP", HELP_QUIT));
  EXPECT_TRUE(OpenViewers().empty());
}

TEST_F(HelpViewerTest, UnknownFileOrCommandIsRefused) {
  EXPECT_FALSE(QtWinHelp(nullptr, "OTHER.HLP", HELP_CONTENTS));
  EXPECT_FALSE(QtWinHelp(nullptr, "STOIKON.HLP", 0x0101));
  EXPECT_TRUE(OpenViewers().empty());
}

}  // namespace
