/*
 * Performs one random student action on the frame: a key, a click, a menu choice, a resize or a
 * close. DoStudentStep draws the kind of move by weight, then its details from the same generator,
 * and sends it through Qt's test input or the widget itself. Moves are logged before they are
 * carried out, so the log already names the step if it blocks or crashes. Settle is separate and
 * lets the resulting events and deletions finish.
 */
#include "tests/reliability/StudentStep.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTextBrowser>
#include <QAbstractButton>

#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "tests/support/PeerWidgets.h"
#include "platform/qt/QtServices.h"
#include "practice/PracticeLayout.h"
#include "tests/reliability/FrameWidgets.h"

namespace {

// Weights of the moves, per thousand.
enum TMove {
  PressF2,
  PressAltX,
  ClickButton,
  ClickClient,
  PressWindowKey,
  ChooseMenuItem,
  ChooseExit,
  CloseFrame,
  ResizeFrame,
  CloseHelp,
  MoveCount
};
// Indexed by TMove, so the two have to keep the same order. The distribution divides by the sum of
// the weights, so only their ratios matter.
constexpr int MoveWeights[MoveCount] = {60, 2, 400, 330, 150, 56, 1, 1, 5, 2};

// The keys the windows answer, as a keyboard sends them.
struct TWindowKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  const char* Name;
};
const TWindowKey WindowKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},        {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},  {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
};

constexpr unsigned ButtonCommands[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE};

// Gives 0 to limit - 1; limit has to be positive, since a remainder by 0 is undefined.
int Below(std::mt19937& random, int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

std::string PointText(const QPoint& point) {
  return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
}

// Mostly on or just at the edge of a tile or a factor box.
QPoint ClientPoint(std::mt19937& random, const QWidget& client) {
  // 0 to 3 aims at a tile, 4 to 7 at a factor box, and 8 or 9 anywhere in the client: 40, 40 and
  // 20 percent.
  const int aim = Below(random, 10);
  if (aim < 4) {
    const TRect tile = TileRect(Below(random, 4));
    // The offset can equal the full width or height, so a tile 50 wide can be clicked at left +
    // 50, on its edge. Braces evaluate in order, so x is drawn before y and a seed gives the same
    // point.
    return {tile.left + Below(random, tile.Width() + 1), tile.top + Below(random, tile.Height() + 1)};
  }
  if (aim < 8) {
    const TRect box = FactorBoxes[Below(random, FactorBoxCount)].Box;
    return {box.left + Below(random, box.Width() + 1), box.top + Below(random, box.Height() + 1)};
  }
  // A client with no width or height would otherwise make the limit 0.
  return {Below(random, std::max(1, client.width())), Below(random, std::max(1, client.height()))};
}

void PressKey(TStoikonWindow& frame, TActionLog& log, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name) {
  log.Add(std::string("press ") + name);
  QTest::keyClick(FrameWidget(frame), key, modifiers);
}

}  // namespace

void DoStudentStep(TStoikonWindow& frame, std::mt19937& random, TActionLog& log) {
  std::discrete_distribution<int> pickMove(std::begin(MoveWeights), std::end(MoveWeights));
  switch (pickMove(random)) {
    case PressF2:
      PressKey(frame, log, Qt::Key_F2, Qt::NoModifier, "F2");
      break;
    case PressAltX:
      PressKey(frame, log, Qt::Key_X, Qt::AltModifier, "Alt+x");
      break;
    case ClickButton: {
      const unsigned command = ButtonCommands[Below(random, std::size(ButtonCommands))];
      QAbstractButton* button = ButtonWidget(frame, command);
      // A grayed button takes no click at all.
      log.Add("click button " + std::to_string(command) + (button->isEnabled() ? "" : " (grayed)"));
      if (button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
      break;
    }
    case ClickClient: {
      QWidget* client = PeerWidget(frame.GetClientWindow());
      const QPoint point = ClientPoint(random, *client);
      // Now and then the other button, which the windows do not answer.
      const Qt::MouseButton button = Below(random, 10) == 0 ? Qt::RightButton : Qt::LeftButton;
      log.Add(std::string(button == Qt::LeftButton ? "click" : "right-click") + " the client at " + PointText(point));
      QTest::mouseClick(client, button, Qt::NoModifier, point);
      break;
    }
    case PressWindowKey: {
      const TWindowKey& key = WindowKeys[Below(random, std::size(WindowKeys))];
      log.Add(std::string("press ") + key.Name + " in the client");
      // Sent straight to the client's widget, unlike F2 and Alt+x, which go to the frame's.
      QTest::keyClick(PeerWidget(frame.GetClientWindow()), key.Key, key.Modifiers);
      break;
    }
    case ChooseMenuItem: {
      std::vector<TMenuCommand> items;
      for (const TMenuCommand& item : MenuCommands(frame)) {
        // Exit is left out because it is a move of its own with weight 1; here it would come up as
        // often as any other item.
        if (item.Action->data().toUInt() != CM_EXIT) items.push_back(item);
      }
      const TMenuCommand& item = items[Below(random, static_cast<int>(items.size()))];
      log.Add("choose menu item " + item.Action->text().toStdString());
      // A command that opens a modal does not return until the modal closes, so something such as
      // TModalAnswerer has to be answering meanwhile.
      ClickMenuItem(item);
      break;
    }
    case ChooseExit:
      log.Add("choose menu item Exit");
      ClickMenuItem(MenuCommand(frame, CM_EXIT));
      break;
    case CloseFrame:
      log.Add("close the frame by its close box");
      FrameWidget(frame)->close();
      break;
    case ResizeFrame: {
      QWidget* window = FrameWidget(frame);
      if (Below(random, 3) == 0) {
        log.Add("maximize the frame");
        window->showMaximized();
      } else {
        // Widths run from 200 to 1399 and heights from 150 to 1049.
        const QSize size(200 + Below(random, 1200), 150 + Below(random, 900));
        log.Add("resize the frame to " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
        window->showNormal();
        window->resize(size);
      }
      break;
    }
    case CloseHelp:
      // Closes at most one viewer, the first visible one found; with none open the step does
      // nothing and logs nothing.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QTextBrowser*>(window)) {
          log.Add("close the help viewer " + window->windowTitle().toStdString());
          window->close();
          break;
        }
      }
      break;
  }
}

void Settle() {
  QCoreApplication::processEvents();
  // processEvents does not carry out deleteLater requests, so they are sent explicitly. This comes
  // second because the events handled before it may request further deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
