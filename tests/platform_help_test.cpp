#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <vector>

#include "calc/CommandIds.h"
#include "platform/qt/QtHelpViewers.h"
#include "platform/Services.h"
#include "tests/support/QtFrameFixture.h"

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

// A key pressed in the help window that Help Index opens over the real
// frame, and what it closes.
struct THelpKeyCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  bool ClosesHelp;
  bool ClosesFrame;
};

void PrintTo(const THelpKeyCase& key, std::ostream* out) { *out << key.Name; }

class HelpWindowKeyTest : public QtFrameFixture, public testing::WithParamInterface<THelpKeyCase> {
 protected:
  // Help Index from the frame; the help window then has the keyboard.
  QTextBrowser* OpenHelpIndex() {
    EXPECT_TRUE(Frame->RouteCommand(CM_HELPINDEX));
    std::vector<QTextBrowser*> viewers = OpenViewers();
    if (viewers.size() != 1) {
      ADD_FAILURE() << viewers.size() << " help windows open";
      return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(viewers[0]));
    return viewers[0];
  }
};

TEST_P(HelpWindowKeyTest, ClosesWhatTheKeySays) {
  const THelpKeyCase& key = GetParam();
  QTextBrowser* viewer = OpenHelpIndex();
  ASSERT_NE(viewer, nullptr);
  QTest::keyClick(viewer, key.Key, key.Modifiers);
  EXPECT_EQ(OpenViewers().empty(), key.ClosesHelp);
  EXPECT_EQ(Frame->IsClosed(), key.ClosesFrame);
  if (key.ClosesHelp && !key.ClosesFrame) {
    // Closed by its own key, it opens again at the next Help Index.
    EXPECT_EQ(OpenHelpIndex(), viewer);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpWindowKeyTest,
                         testing::Values(THelpKeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, true, false},
                                         THelpKeyCase{"ControlW", Qt::Key_W, Qt::ControlModifier, true, false},
                                         THelpKeyCase{"AltXExits", Qt::Key_X, Qt::AltModifier, true, true},
                                         THelpKeyCase{"AltShiftX", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier,
                                                      false, false},
                                         THelpKeyCase{"ControlX", Qt::Key_X, Qt::ControlModifier, false, false},
                                         THelpKeyCase{"PlainW", Qt::Key_W, Qt::NoModifier, false, false}),
                         [](const testing::TestParamInfo<THelpKeyCase>& info) { return info.param.Name; });

}  // namespace
