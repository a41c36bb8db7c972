#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/BlankWindow.h"
#include "app/MyApp.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "platform/Services.h"
#include "platform/qt/QtAnnouncer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtWindowAccessible.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PeerWidgets.h"
#include "tests/support/QtFrameFixture.h"

namespace {

struct TNode {
  QAccessible::Role Role;
  std::string Name;
  // Compares role and name together; the vector comparisons and the event counts both rest on it.
  bool operator==(const TNode&) const = default;
};

// Found by GoogleTest through the argument's namespace, so a failed comparison prints roles and
// names instead of raw bytes.
void PrintTo(const TNode& node, std::ostream* os) { *os << node.Role << " \"" << node.Name << '"'; }

// Takes a null interface as well, since an event may come without one.
std::string NameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name).toStdString() : std::string("(none)");
}

std::vector<TNode> ChildrenOf(QAccessibleInterface* iface) {
  std::vector<TNode> children;
  // Goes one level deep, in the order the interface gives. The interface itself must not be null.
  for (int i = 0; i < iface->childCount(); ++i) children.push_back({iface->child(i)->role(), NameOf(iface->child(i))});
  return children;
}

// The texts a reader finds anywhere below iface.
void CollectNames(QAccessibleInterface* iface, std::vector<std::string>& names) {
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    names.push_back(NameOf(child));
    CollectNames(child, names);
  }
}

constexpr QAccessible::Role Line = QAccessible::StaticText;
constexpr QAccessible::Role PushButton = QAccessible::Button;

// The real frame on the offscreen platform, read through Qt's accessibility
// API as a screen reader reads it. The platform has no reader to listen, so
// the window widgets' events are watched through the observer.
class QtAccessibleTest : public QtFrameFixture {
 protected:
  void SetUp() override {
    // Set before the base class builds the frame, so that events from its creation are caught too.
    // Role and name are copied while the event is being delivered, because the interface may be
    // gone by the time a test looks.
    ObserveWindowAccessibility([this](QAccessibleEvent& event) {
      QAccessibleInterface* iface = event.accessibleInterface();
      Events.push_back({event.type(), {iface ? iface->role() : QAccessible::NoRole, NameOf(iface)}});
    });
    QtFrameFixture::SetUp();
  }

  void TearDown() override {
    // The observer holds this, so it is taken away before the windows close and can still send
    // events.
    ObserveWindowAccessibility({});
    QtFrameFixture::TearDown();
  }

  static QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
  static QAccessibleInterface* Interface(TWindow* window) { return Interface(PeerWidget(window)); }

  // Runs action, answering the modals it opens with answers in turn.
  template <class TAction>
  void Answering(std::vector<TModalScript::TAnswer> answers, TAction action) {
    // The script must exist before action runs: the modal opens inside that call, which does not
    // return until the modal is answered. Afterwards the test waits until the answers are used up,
    // so one left over shows as a failure here and not in a later step.
    TModalScript script;
    for (TModalScript::TAnswer& answer : answers) script.Then(std::move(answer));
    action();
    EXPECT_TRUE(IdleUntil([&] { return script.Done(); })) << "an answer was left over";
    EXPECT_EQ(script.Unexpected, 0);
    Activate();
  }

  static TModalScript::TAnswer Ok(const char* title) {
    // Keeps the pointer and not a copy of the text, so title has to outlive the answer; the
    // callers pass literals.
    return [title](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle().toStdString(), title);
      TModalScript::PressButton(modal, "OK");
    };
  }

  static TModalScript::TAnswer Choose(int radio) {
    return [radio](QWidget& modal) {
      TModalScript::CheckRadio(modal, radio);
      TModalScript::PressButton(modal, "OK");
    };
  }

  void PressF2(TModalScript::TAnswer answer) {
    Answering({std::move(answer)}, [this] { QTest::keyClick(FrameWidget(), Qt::Key_F2); });
  }

  // A reader's press on the window's child at place.
  static void Press(QAccessibleInterface* window, int place) {
    // A failed ASSERT leaves this function but not the test that called it. The action may also
    // open a message and wait in it, so a press that leads to one has to be wrapped in Answering.
    QAccessibleActionInterface* action = window->child(place)->actionInterface();
    ASSERT_NE(action, nullptr) << NameOf(window->child(place));
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
  }

  int EventsOf(QAccessible::Event type, const TNode& node) const {
    // Counts by the name an item had when the event came, which may differ from the name it has
    // now.
    return static_cast<int>(std::count_if(Events.begin(), Events.end(), [&](const auto& e) {
      return e.first == type && e.second == node;
    }));
  }

  int CountOf(QAccessible::Event type) const {
    return static_cast<int>(
        std::count_if(Events.begin(), Events.end(), [&](const auto& e) { return e.first == type; }));
  }

  std::vector<std::pair<QAccessible::Event, TNode>> Events;
};

TEST_F(QtAccessibleTest, ThePromptAndTheControlBarAreRead) {
  QAccessibleInterface* blank = Interface(Frame->BlankWindow);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->role(), QAccessible::Pane);
  EXPECT_EQ(ChildrenOf(blank), (std::vector<TNode>{{Line, "Press F2 to start a new substance."}}));
  QWidget* widget = PeerWidget(Frame->BlankWindow);
  // Item rectangles are in screen coordinates, so the place in the window is mapped first. The
  // size is left out, as it depends on the font.
  EXPECT_EQ(blank->child(0)->rect().topLeft(), widget->mapToGlobal(QPoint(200, 5)));
  EXPECT_TRUE(blank->child(0)->state().readOnly);

  std::vector<std::string> names;
  for (unsigned command : {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE}) {
    QAccessibleInterface* iface = Interface(Button(command));
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << NameOf(iface);
    // Disabled at the start, when no substance has been chosen, yet a reader must still find a
    // name and a description.
    EXPECT_TRUE(iface->state().disabled);
    names.push_back(NameOf(iface));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"New Mass", "New Moles", "New Molecules", "New Vol.", "Calculate"}));

  // Each mode's pane says which mode it is.
  EXPECT_EQ(NameOf(Interface(Frame->DrawWindow)), "Auto mode");
  EXPECT_EQ(NameOf(Interface(Frame->PracticeWindow)), "Manual mode");
}

TEST_F(QtAccessibleTest, TheSubstanceDialogsReadEachFormulaWhole) {
  std::vector<std::string> manual;
  PressF2([&](QWidget& modal) {
    for (int id = 501; id <= 507; ++id) {
      QAccessibleInterface* radio = Interface(modal.findChild<QRadioButton*>(QString::number(id)));
      EXPECT_EQ(radio->role(), QAccessible::RadioButton);
      manual.push_back(NameOf(radio));
    }
    // The formula's pieces are in the button's name, and not read again.
    std::vector<std::string> shown;
    for (QLabel* label : modal.findChildren<QLabel*>()) {
      if (!Interface(label)->state().invisible) shown.push_back(label->text().toStdString());
    }
    EXPECT_EQ(shown, std::vector<std::string>{});
    QAccessibleInterface* first = Interface(modal.findChild<QRadioButton*>("501"));
    EXPECT_TRUE(first->relations(QAccessible::Label).isEmpty());
    TModalScript::PressKey(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(manual,
            (std::vector<std::string>{"SO2", "(NH4)2CO3", "NaClO3", "H2", "Ca(NO3)2", "CaS", "S"}));

  MenuAction("&Auto")->trigger();
  std::vector<std::string> automatic;
  PressF2([&](QWidget& modal) {
    for (int id = 501; id <= 507; ++id)
      automatic.push_back(NameOf(Interface(modal.findChild<QRadioButton*>(QString::number(id)))));
    TModalScript::PressButton(modal, "OK");
  });
  EXPECT_EQ(automatic, (std::vector<std::string>{"H2", "He", "H2O", "CO2", "NaCl", "H2SO4", "Na2CO3"}));

  // The value dialog: its texts, its field named by the text above it, its buttons.
  Answering({[](QWidget& modal) {
              QAccessibleInterface* dialog = Interface(&modal);
              EXPECT_EQ(NameOf(dialog), "Enter Value");
              std::vector<std::string> names;
              CollectNames(dialog, names);
              for (const char* text : {"To use scientific notation use 'E' notation.",
                                       "For example 1.25 times 10 to the minus 5 is 1.25e-5.", "OK", "Cancel"})
                EXPECT_NE(std::find(names.begin(), names.end(), text), names.end()) << text;
              // The raised exponent is read within its line, not on its own.
              for (QLabel* label : modal.findChildren<QLabel*>()) {
                if (label->text() == "-5") {
                  EXPECT_TRUE(Interface(label)->state().invisible);
                }
              }
              EXPECT_EQ(NameOf(Interface(modal.findChild<QLineEdit*>())),
                        "Enter the value below using 3 significant figures:");
              TModalScript::PressButton(modal, "Cancel");
            }},
            [this] { QTest::mouseClick(Button(CM_NEWMASS), Qt::LeftButton); });
}

TEST_F(QtAccessibleTest, TheAutoScreensReadTheirLinesAndTheSetupDrawn) {
  MenuAction("&Auto")->trigger();
  PressF2(Choose(503));  // water
  QAccessibleInterface* window = Interface(Frame->DrawWindow);
  EXPECT_EQ(ChildrenOf(window), (std::vector<TNode>{
                                    {Line, "Substance: H 2 O"},
                                    {Line, "Gram Formula Mass equals 2(1.008) + 16.00 equals 18.02 grams per mole"},
                                    {Line, "Click on new mass, moles, molecules, or random value."},
                                }));

  Answering({[](QWidget& modal) {
              TModalScript::Type(modal, "36");
              TModalScript::PressButton(modal, "OK");
            }},
            [this] { QTest::mouseClick(Button(CM_NEWMASS), Qt::LeftButton); });
  EXPECT_EQ(ChildrenOf(window), (std::vector<TNode>{
                                    {Line, "Substance: H 2 O"},
                                    {Line, "Gram formula mass: 18 grams per mole"},
                                    {Line, "Mass: 36 grams"},
                                    {Line, "Click on calculate to find another quantity."},
                                }));

  Events.clear();
  Answering({Choose(513)}, [this] { QTest::mouseClick(Button(CM_CALCULATE), Qt::LeftButton); });
  const TNode setup{Line,
                    "36 grams H 2 O times 1 mol over 18 grams times 6.020 times 10 to the 23 Molecules over 1 mol equals "
                    "1.2 times 10 to the 24 Molecules H 2 O"};
  std::vector<TNode> children = ChildrenOf(window);
  ASSERT_EQ(children.size(), 6u);
  EXPECT_EQ(children[3], (TNode{Line, "Molecules: 1.2 times 10 to the 24"}));
  EXPECT_EQ(children[5], setup);
  // A new line: the screen's children are made anew, in order.
  EXPECT_EQ(EventsOf(QAccessible::ObjectCreated, children[3]), 1);
  EXPECT_EQ(EventsOf(QAccessible::ObjectCreated, setup), 1);
  EXPECT_EQ(Events.back().second, setup);

  // The repaint that takes the setup off the window takes it out of the tree.
  Events.clear();
  Frame->DrawWindow->Invalidate(true);
  Idle();
  EXPECT_EQ(window->childCount(), 5);
  // Those gone from the window have nothing left to say.
  EXPECT_EQ(EventsOf(QAccessible::ObjectDestroyed, {Line, ""}), 1);
  EXPECT_EQ(EventsOf(QAccessible::ObjectCreated, children[3]), 1);
}

// Zoomed, a reader finds each piece where the screen shows it: the bounds
// are the window's own, the screen rectangles and hit tests follow the zoom.
TEST_F(QtAccessibleTest, ScreenRectanglesFollowTheZoom) {
  PressF2(Choose(507));  // sulfur
  QWidget* widget = PeerWidget(Frame->PracticeWindow);
  QAccessibleInterface* window = Interface(widget);
  for (int step = 0; step < 4; ++step) Frame->CmZoomIn();  // 200 %
  Idle();
  ASSERT_EQ(window->child(5)->text(QAccessible::Name), "S, sulfur, 32.06");
  EXPECT_EQ(window->child(5)->rect(), QRect(widget->mapToGlobal(QPoint(360, 80)), QSize(128, 128)));
  QPoint onTheTile = widget->mapToGlobal(QPoint(424, 90));
  EXPECT_EQ(window->childAt(onTheTile.x(), onTheTile.y()), window->child(5));
  QPoint whereItWasUnzoomed = widget->mapToGlobal(QPoint(212, 45));
  EXPECT_NE(window->childAt(whereItWasUnzoomed.x(), whereItWasUnzoomed.y()), window->child(5));
  // The zoom is kept for the next run: the tests after this one start unzoomed.
  Frame->CmActualSize();
}

TEST_F(QtAccessibleTest, TheManualScreensAreWorkedThroughTheReader) {
  PressF2(Choose(507));  // sulfur
  TPracticeWindow* model = Frame->PracticeWindow;
  QWidget* widget = PeerWidget(model);
  QAccessibleInterface* window = Interface(widget);
  EXPECT_EQ(ChildrenOf(window), (std::vector<TNode>{
                                    {Line, "Substance: the element S"},
                                    {Line, "Current weight equals 0 grams per mole"},
                                    {Line, "Find the gram formula mass."},
                                    {Line, "Click on the symbols the number of times you want to use them."},
                                    {Line, "Number of times clicked: none"},
                                    {PushButton, "S, sulfur, 32.06"},
                                }));
  EXPECT_EQ(window->child(5)->rect(), QRect(widget->mapToGlobal(QPoint(180, 40)), QSize(64, 64)));
  EXPECT_EQ(window->childAt(widget->mapToGlobal(QPoint(212, 45)).x(), widget->mapToGlobal(QPoint(212, 45)).y()),
            window->child(5));

  // The press is the tile's click.
  Answering({Ok("Goody for you!!")}, [&] { Press(window, 5); });
  ASSERT_TRUE(model->QuestionActive);
  // 64 grams given, and a question of two factors, to see the setup row grow.
  model->Mass = 64;
  model->Moles = model->Particles = model->CurrentMoles = 0;
  for (int tries = 0; tries == 0 || (tries < 100 && model->Route[1] == RouteEnd); ++tries) {
    model->Calculate();
    Idle();
  }
  ASSERT_NE(model->Route[1], RouteEnd);
  std::vector<TNode> children = ChildrenOf(window);
  ASSERT_EQ(children.size(), 12u);
  EXPECT_EQ(children[3].Name.rfind("How many ", 0), 0u) << children[3].Name;
  const int firstBox = 6;
  auto placeOf = [&](int factor) {
    for (int box = 0; box < FactorBoxCount; ++box) {
      if (FactorBoxes[box].Factor == factor) return firstBox + box;
    }
    return -1;
  };

  Events.clear();
  QTest::keyClick(widget, Qt::Key_Tab);
  EXPECT_EQ(window->focusChild(), window->child(firstBox));
  EXPECT_TRUE(window->child(firstBox)->state().focused);
  EXPECT_EQ(EventsOf(QAccessible::Focus, children[firstBox]), 1);

  // A refused pick changes nothing a reader is told of; its warning is read.
  int wrong = model->Route[0] == GramsToMoles ? MolesToGrams : GramsToMoles;
  Events.clear();
  Answering({[](QWidget& modal) {
              std::vector<std::string> names;
              CollectNames(Interface(&modal), names);
              const char* warning = "This is not the correct conversion factor.  The units will not work out!!!";
              for (const char* text : {warning, "OK"})
                EXPECT_NE(std::find(names.begin(), names.end(), text), names.end()) << text;
              TModalScript::PressButton(modal, "OK");
            }},
            [&] { Press(window, placeOf(wrong)); });
  EXPECT_EQ(model->Step, 0);
  // Back from the message, the reader's focus goes back to the focused item.
  EXPECT_EQ(EventsOf(QAccessible::Focus, children[firstBox]), 1);
  EXPECT_EQ(CountOf(QAccessible::NameChanged), 0);

  // A right pick adds to the setup row.
  Events.clear();
  Press(window, placeOf(model->Route[0]));
  Idle();
  ASSERT_EQ(model->Step, 1);
  TNode row = ChildrenOf(window)[5];
  EXPECT_NE(row.Name.find(" times 1 mol over ", 0), std::string::npos) << row.Name;
  EXPECT_EQ(EventsOf(QAccessible::NameChanged, row), 1);

  // The last one: the finished setup is read while its message is up; then
  // the question for the moles replaces the screen, and no item has the focus.
  std::string finished;
  Events.clear();
  Answering({[&](QWidget& modal) {
              finished = NameOf(window->child(6));  // the answer's particles have a line now
              Ok("Hooray!!!")(modal);
            }},
            [&] { Press(window, placeOf(model->Route[1])); });
  EXPECT_EQ(finished.rfind("64 grams S times 1 mol over 32.1 grams times ", 0), 0u) << finished;
  EXPECT_NE(finished.find(" equals 1.2 times 10 to the 24 atoms S"), std::string::npos) << finished;
  ASSERT_TRUE(model->QuestionActive);
  // Mass and particles known: the answer's line came with it, and the new
  // question is told of as a changed name.
  std::vector<TNode> next = ChildrenOf(window);
  ASSERT_EQ(next.size(), 13u);
  EXPECT_EQ(next[4].Name.rfind("How many ", 0), 0u) << next[4].Name;
  EXPECT_EQ(EventsOf(QAccessible::NameChanged, next[4]), 1);
  EXPECT_EQ(window->focusChild(), nullptr);

  // A mode command leaves the prompt alone: the focused item went with its
  // screen, so the window itself has the reader's focus.
  QTest::keyClick(widget, Qt::Key_Tab);
  Events.clear();
  MenuAction("Ma&nual")->trigger();
  Idle();
  const TNode prompt{Line, "Press F2 to start a new substance."};
  EXPECT_EQ(ChildrenOf(window), std::vector<TNode>{prompt});
  EXPECT_EQ(EventsOf(QAccessible::ObjectCreated, prompt), 1);
  EXPECT_EQ(CountOf(QAccessible::ObjectDestroyed), 13);
  EXPECT_EQ(EventsOf(QAccessible::Focus, {QAccessible::Pane, "Manual mode"}), 1);
}

// Counts the times a widget is shown.
class TShowCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++Shows;
    return false;
  }
  int Shows = 0;
};

// Orca speaks an object of the Notification role each time it shows: each
// announcement shows the frame's announcer anew with its text, and the
// keyboard focus stays where it was.
TEST_F(QtAccessibleTest, EachAnnouncementShowsTheNotificationWithItsText) {
  PressF2(Choose(501));  // sulfur dioxide
  QWidget* client = PeerWidget(Frame->PracticeWindow);
  TQtAnnouncer* announcer = AnnouncerOf(*client);
  ASSERT_NE(announcer, nullptr);
  QAccessibleInterface* spoken = Interface(announcer);
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  EXPECT_FALSE(spoken->state().invisible);
  EXPECT_FALSE(spoken->state().focusable);
  EXPECT_EQ(NameOf(spoken),
            "Substance: S O 2. Find the gram formula mass. Click on the symbols the number of times you want to use "
            "them.");

  TShowCounter shows;
  announcer->installEventFilter(&shows);
  QTest::keyClick(client, Qt::Key_Tab);  // the S tile
  QTest::keyClick(client, Qt::Key_Space);
  EXPECT_EQ(NameOf(spoken), "S, 1 time. Current weight equals 32.1 grams per mole.");
  QTest::keyClick(client, Qt::Key_Tab);  // the O tile
  QTest::keyClick(client, Qt::Key_Space);
  EXPECT_EQ(NameOf(spoken), "O, 1 time. Current weight equals 48.1 grams per mole.");
  EXPECT_EQ(shows.Shows, 2);
  EXPECT_TRUE(client->hasFocus());
  EXPECT_EQ(NameOf(Interface(client)->focusChild()), "O, oxygen, 16.00");

  // Auto mode: the random value, then the setup of a conversion.
  MenuAction("&Auto")->trigger();
  PressF2(Choose(503));  // water
  QTest::keyClick(FrameWidget(), Qt::Key_R, Qt::AltModifier);
  Idle();  // the enablers run at idle: Calculate now takes clicks
  EXPECT_EQ(NameOf(spoken).rfind("Random value: ", 0), 0u) << NameOf(spoken);
  EXPECT_EQ(shows.Shows, 4);  // the substance, then the value
  TDrawWindow* model = Frame->DrawWindow;
  // Moles asked for from a value that is not moles, or mass from moles.
  int target = model->Moles == 0 ? 512 : 511;
  Answering({Choose(target)}, [this] { QTest::mouseClick(Button(CM_CALCULATE), Qt::LeftButton); });
  ASSERT_FALSE(model->DrawnSetups.empty());
  EXPECT_EQ(NameOf(spoken), "The setup: " + model->DrawnSetups.back() + ".");
  EXPECT_EQ(shows.Shows, 5);
  announcer->removeEventFilter(&shows);
}

// After a mode command the prompt is named by the mode it is in, whichever
// window shows it.
TEST_F(QtAccessibleTest, TheClientIsNamedAfterTheCurrentMode) {
  EXPECT_EQ(NameOf(Interface(Frame->BlankWindow)), "Manual mode");
  MenuAction("&Auto")->trigger();
  EXPECT_EQ(NameOf(Interface(Frame->BlankWindow)), "Auto mode");
  PressF2(Choose(503));
  MenuAction("Ma&nual")->trigger();
  EXPECT_EQ(NameOf(Interface(Frame->DrawWindow)), "Manual mode");
  MenuAction("&Auto")->trigger();
  PressF2(Choose(503));
  EXPECT_EQ(NameOf(Interface(Frame->DrawWindow)), "Auto mode");
}

// A menu item is named by its words; its key text is its shortcut.
TEST_F(QtAccessibleTest, MenuItemsReadTheirWordsAndGiveTheirKeysAsShortcuts) {
  QMenu* calculation = nullptr;
  for (QMenu* menu : FrameWidget()->findChildren<QMenu*>()) {
    if (menu->title() == "&Calculation") calculation = menu;
  }
  ASSERT_NE(calculation, nullptr);
  QAccessibleInterface* menu = Interface(calculation);
  ASSERT_EQ(menu->role(), QAccessible::PopupMenu);
  std::vector<std::pair<std::string, std::string>> items;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    EXPECT_EQ(menu->indexOfChild(item), i);
    items.emplace_back(NameOf(item), item->text(QAccessible::Accelerator).toStdString());
  }
  EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{{"New", "F2"},
                                                                     {"New Mass", ""},
                                                                     {"New Moles", ""},
                                                                     {"New Molecules", ""},
                                                                     {"New Vol.", ""},
                                                                     {"Calculate", ""},
                                                                     {"Copy Picture", "Ctrl+C"},
                                                                     {"Print", "Ctrl+P"},
                                                                     {"", ""},
                                                                     {"Exit", "Alt-X"}}));
  EXPECT_EQ(menu->child(8)->role(), QAccessible::Separator);
  QAccessibleActionInterface* exit = menu->child(9)->actionInterface();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt-X"});

  // Opened and moved through, the reader's focus is on the item shown active.
  calculation->popup(QPoint(0, 0));
  calculation->setActiveAction(calculation->actions().at(6));
  EXPECT_EQ(NameOf(menu->focusChild()), "Copy Picture");
  EXPECT_TRUE(menu->focusChild()->state().focused);
  calculation->hide();
}

}  // namespace
