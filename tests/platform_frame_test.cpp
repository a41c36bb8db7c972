#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QAbstractButton>
#include <memory>
#include <vector>

#include "tests/support/PeerWidgets.h"
#include "platform/Application.h"
#include "platform/ControlBar.h"
#include "platform/Frame.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "tests/support/FakeServices.h"

namespace {

constexpr unsigned CM_NEW = 101;
constexpr unsigned CM_MODE = 102;
constexpr unsigned CM_HELP = 901;  // nobody handles it
constexpr unsigned CM_RANDOM = 104;
constexpr unsigned CM_BUTTON = 202;

class TTestApp : public TApplication {
 public:
  TTestApp() : TApplication("Test") {
    SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
  }
  bool EvCommand(unsigned id) override { return id == CM_EXIT && ++Exits; }
  bool HasCommand(unsigned id) const override { return id == CM_EXIT; }
  int Exits = 0;
};

// A frame on the program's menu that counts the commands it gets.
class TTestFrame : public TDecoratedFrame {
 public:
  TTestFrame() : TDecoratedFrame(nullptr, "Test frame") {
    AssignMenu("MENU_1");
    Attr.W = 640;
    Attr.H = 480;
    First = new TWindow(this);
    Second = new TWindow(this);
    Bar = new TControlBar(this);
    Button = new TButtonGadget(801, CM_BUTTON);
    Bar->Insert(*Button);
    Bar->Insert(*new TSeparatorGadget(6));
    Insert(*Bar);
  }

  void SetupWindow() override {
    TDecoratedFrame::SetupWindow();
    SetClientWindow(First);
    GetMenu()->AppendMenu(MF_GRAYED, CM_RANDOM, "&Random Value");
    DrawMenuBar();
  }

  bool EvCommand(unsigned id) override {
    Received.push_back(id);
    return id == CM_NEW || id == CM_MODE || id == CM_RANDOM || id == CM_BUTTON;
  }
  bool HasCommand(unsigned id) const override {
    return id == CM_NEW || id == CM_MODE || id == CM_RANDOM || id == CM_BUTTON;
  }
  bool EvCommandEnable(TCommandEnabler& ce) override {
    if (ce.GetId() != CM_RANDOM && ce.GetId() != CM_BUTTON) return false;
    ce.Enable(ExtrasEnabled);
    return true;
  }
  bool CanClose() override {
    ++CloseQuestions;
    return AgreeToClose;
  }

  TWindow* First;
  TWindow* Second;
  TControlBar* Bar;
  TButtonGadget* Button;
  bool ExtrasEnabled = false;
  bool AgreeToClose = true;
  int CloseQuestions = 0;
  std::vector<unsigned> Received;
};

class FramePeerTest : public testing::Test {
 protected:
  FramePeerTest() : Real(std::make_unique<TQtServices>()), Previous(InstallServices(Real.get())) {
    Frame.SetApplication(&App);
    Frame.Create();
    Frame.ShowWindow(SW_SHOWNORMAL);
    Main = qobject_cast<QMainWindow*>(PeerWidget(&Frame));
    Main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main));
  }
  ~FramePeerTest() override { InstallServices(Previous); }

  QAction* BarItem(const QString& text) const {
    for (QAction* action : Main->menuBar()->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }

  QMenu* Popup(const QString& text) const {
    QAction* item = BarItem(text);
    return item ? item->menu() : nullptr;
  }

  QAction* PopupItem(const QString& popup, const QString& text) const {
    for (QAction* action : Popup(popup)->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }

  QAbstractButton* GadgetButton() const {
    auto* bar = Main->findChild<QToolBar*>();
    return qobject_cast<QAbstractButton*>(bar->widgetForAction(bar->actions().value(0)));
  }

  std::unique_ptr<TServices> Real;
  TServices* Previous;
  TTestApp App;
  TTestFrame Frame;
  QMainWindow* Main = nullptr;
};

TEST_F(FramePeerTest, MenuBarShowsTheItemsAsStored) {
  ASSERT_NE(Main, nullptr);
  std::vector<QString> bar;
  for (QAction* action : Main->menuBar()->actions()) bar.push_back(action->text());
  EXPECT_EQ(bar, (std::vector<QString>{"&Calculation", "&Mode", "&View", "&Help", "&Random Value"}));
  ASSERT_NE(Popup("&Calculation"), nullptr);
  std::vector<QString> calculation;
  for (QAction* action : Popup("&Calculation")->actions())
    calculation.push_back(action->isSeparator() ? QString("-") : action->text());
  EXPECT_EQ(calculation, (std::vector<QString>{"&New...F2", "New &Mass", "New M&oles", "New Mo&lecules", "New &Vol.",
                                               "&Calculate", "Cop&y Picture...Ctrl+C", "&Print...Ctrl+P", "-",
                                               "E&xit...Alt-X"}));
  std::vector<QString> view;
  for (QAction* action : Popup("&View")->actions()) view.push_back(action->isSeparator() ? QString("-") : action->text());
  EXPECT_EQ(view, (std::vector<QString>{"Zoom &In...Ctrl++", "Zoom &Out...Ctrl+-", "&Actual Size...Ctrl+0",
                                        "&Fit to Window", "-", "&High Contrast"}));
  EXPECT_EQ(BarItem("&Random Value")->menu(), nullptr);  // a command, not a popup
  EXPECT_EQ(Main->windowTitle(), "Test frame");
}

TEST_F(FramePeerTest, PopupItemsAreEnabledByTheCommandRouteWhenShown) {
  emit Popup("&Help")->aboutToShow();
  EXPECT_FALSE(PopupItem("&Help", "Help &Index")->isEnabled());
  emit Popup("&Calculation")->aboutToShow();
  EXPECT_TRUE(PopupItem("&Calculation", "&New...F2")->isEnabled());
  EXPECT_TRUE(PopupItem("&Calculation", "E&xit...Alt-X")->isEnabled());  // the application's

  PopupItem("&Calculation", "&New...F2")->trigger();
  EXPECT_EQ(Frame.Received, std::vector<unsigned>{CM_NEW});
}

// What the model holds, the screen shows: every command item's state and
// every window's visibility.
TEST_F(FramePeerTest, ScreenShowsWhatTheModelHolds) {
  for (bool extras : {true, false}) {
    Frame.ExtrasEnabled = extras;
    Frame.IdleAction();
    for (QAction* popup : Main->menuBar()->actions()) {
      QList<QAction*> items{popup};
      if (popup->menu()) items = popup->menu()->actions();
      for (QAction* item : items) {
        if (item->isSeparator()) continue;
        int state = Frame.GetMenu()->GetMenuState(item->data().toUInt());
        ASSERT_GE(state, 0) << item->text().toStdString();
        EXPECT_EQ(item->isEnabled(), (state & MF_GRAYED) == 0) << item->text().toStdString();
      }
    }
  }
  for (TWindow* client : {Frame.Second, Frame.First}) {
    Frame.SetClientWindow(client);
    for (TWindow* window : {Frame.First, Frame.Second})
      EXPECT_EQ(PeerWidget(window)->isVisible(), window->IsWindowVisible());
  }
}

TEST_F(FramePeerTest, ChecksFollowTheModel) {
  Frame.GetMenu()->CheckMenuItem(CM_MODE, MF_CHECKED);
  Frame.DrawMenuBar();
  EXPECT_TRUE(PopupItem("&Mode", "&Auto")->isChecked());
  EXPECT_FALSE(PopupItem("&Mode", "Ma&nual")->isChecked());

  // Choosing it again does not toggle it: the model keeps it checked.
  PopupItem("&Mode", "&Auto")->trigger();
  EXPECT_TRUE(PopupItem("&Mode", "&Auto")->isChecked());
}

TEST_F(FramePeerTest, CommandItemInTheBarFollowsItsEnablerAndAnswersAltR) {
  EXPECT_FALSE(BarItem("&Random Value")->isEnabled());
  QTest::keyClick(Main, Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(Frame.Received.empty());

  Frame.ExtrasEnabled = true;
  Frame.IdleAction();
  EXPECT_TRUE(BarItem("&Random Value")->isEnabled());
  QTest::keyClick(Main, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(Frame.Received, std::vector<unsigned>{CM_RANDOM});

  // As a keyboard sends it: Alt down, r, Alt up. It runs at once, and the
  // bar is not left highlighted.
  QTest::keyPress(Main, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(Main, Qt::Key_R, Qt::AltModifier);
  QTest::keyRelease(Main, Qt::Key_Alt);
  EXPECT_EQ(Frame.Received, (std::vector<unsigned>{CM_RANDOM, CM_RANDOM}));
  EXPECT_EQ(Main->menuBar()->activeAction(), nullptr);
}

TEST_F(FramePeerTest, ControlBarButtonsFollowTheirGadgetsAndSendTheirCommand) {
  QAbstractButton* button = GadgetButton();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->iconSize(), QSize(32, 32));

  Frame.ExtrasEnabled = true;
  Frame.IdleAction();
  ASSERT_TRUE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Frame.Received, std::vector<unsigned>{CM_BUTTON});
}

TEST_F(FramePeerTest, AcceleratorsWorkWhereverTheFocusIs) {
  QTest::keyClick(PeerWidget(Frame.First), Qt::Key_F2);
  EXPECT_EQ(Frame.Received, std::vector<unsigned>{CM_NEW});
  // Alt down, x, Alt up, as a keyboard sends them: the menu bar must not
  // take the Alt for itself.
  QTest::keyPress(Main, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(Main, Qt::Key_X, Qt::AltModifier);
  QTest::keyRelease(Main, Qt::Key_Alt);
  EXPECT_EQ(App.Exits, 1);
  EXPECT_EQ(Main->menuBar()->activeAction(), nullptr);
  QTest::keyClick(Main, Qt::Key_X);  // without Alt it is only a key
  EXPECT_EQ(App.Exits, 1);
}

TEST_F(FramePeerTest, AcceleratorsWaitWhileAModalDialogIsUp) {
  QDialog dialog(Main);
  bool sent = false;
  QTimer::singleShot(0, &dialog, [&] {
    QTest::keyClick(Main, Qt::Key_F2);
    sent = true;
    dialog.done(0);
  });
  QTimer giveUp;
  QObject::connect(&giveUp, &QTimer::timeout, &dialog, [&] { dialog.done(0); });
  giveUp.start(10000);
  dialog.exec();
  EXPECT_TRUE(sent);
  EXPECT_TRUE(Frame.Received.empty());
}

TEST_F(FramePeerTest, ClientFillsTheFrameAndAReplacedOneStaysHidden) {
  QWidget* first = PeerWidget(Frame.First);
  QWidget* second = PeerWidget(Frame.Second);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(first->size(), Main->centralWidget()->size());

  Frame.SetClientWindow(Frame.Second);
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(PeerWidget(Frame.First), first);  // alive
  EXPECT_EQ(second->size(), Main->centralWidget()->size());
}

TEST_F(FramePeerTest, CloseBoxAsksTheFrame) {
  Frame.AgreeToClose = false;
  Main->close();
  EXPECT_EQ(Frame.CloseQuestions, 1);
  EXPECT_TRUE(Main->isVisible());
  EXPECT_FALSE(Frame.IsClosed());

  Frame.AgreeToClose = true;
  Main->close();
  EXPECT_TRUE(Frame.IsClosed());
  EXPECT_FALSE(Main->isVisible());
}

TEST_F(FramePeerTest, IconComesFromTheBitmap) {
  EXPECT_TRUE(Main->windowIcon().isNull());
  Frame.SetIcon("ICON_1");
  EXPECT_FALSE(Main->windowIcon().isNull());
}

// The same rules without a screen.
TEST(HeadlessFrameTest, ReplacedClientIsHiddenAndEveryItemFollowsTheRoute) {
  TFakeServices services;
  TTestApp app;
  TTestFrame frame;
  frame.Create();  // the fake services make no peers
  EXPECT_TRUE(frame.First->IsWindowVisible());
  EXPECT_FALSE(frame.Second->IsWindowVisible());
  frame.SetClientWindow(frame.Second);
  EXPECT_FALSE(frame.First->IsWindowVisible());
  EXPECT_TRUE(frame.Second->IsWindowVisible());

  auto grayed = [&frame](unsigned id) { return (frame.GetMenu()->GetMenuState(id) & MF_GRAYED) != 0; };
  frame.IdleAction();
  EXPECT_FALSE(grayed(CM_NEW));
  EXPECT_TRUE(grayed(CM_HELP));  // nobody handles it
  EXPECT_TRUE(grayed(CM_EXIT));  // no application to handle it yet
  EXPECT_TRUE(grayed(CM_RANDOM));
  EXPECT_FALSE(frame.Button->GetEnabled());

  frame.SetApplication(&app);
  frame.ExtrasEnabled = true;
  frame.IdleAction();
  EXPECT_FALSE(grayed(CM_EXIT));
  EXPECT_FALSE(grayed(CM_RANDOM));
  EXPECT_TRUE(frame.Button->GetEnabled());
}

// A click asked for by command, as the browser's tool bar asks: it reaches
// the button that sends the command, as a click on it does, enabled only.
TEST(HeadlessFrameTest, AClickByCommandIsTheClickOfItsButton) {
  TFakeServices services;
  TTestFrame frame;
  frame.Create();
  frame.Bar->ClickCommand(CM_BUTTON);  // grayed
  frame.ExtrasEnabled = true;
  frame.IdleAction();
  frame.Bar->ClickCommand(CM_NEW);  // no button sends it
  frame.Bar->ClickCommand(CM_BUTTON);
  EXPECT_EQ(frame.Received, std::vector<unsigned>{CM_BUTTON});
  // It is named by the menu item of its command.
  const TMenu::TItem* item = frame.Bar->MenuItemOf(*frame.Button);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Id, CM_BUTTON);
}

}  // namespace
