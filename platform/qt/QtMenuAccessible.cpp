#include "platform/qt/QtMenuAccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QPointer>
#include <map>

#include "platform/Menu.h"

namespace {

// One item of a popup, a command or a separator.
class TQtMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TQtMenuItemAccessible(QMenu* menu, QAction* action) : Menu(menu), Action(action) {}

  QAction* ItemAction() const { return Action; }

  bool isValid() const override { return Menu && Action; }
  QObject* object() const override { return Action; }
  QWindow* window() const override { return Menu ? Menu->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    std::string text = Action->text().toStdString();
    if (t == QAccessible::Name) return QString::fromStdString(MenuItemWords(text));
    if (t == QAccessible::Accelerator) return QString::fromStdString(MenuItemKey(text));
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    QRect box = Menu->actionGeometry(Action);
    return QRect(Menu->mapToGlobal(box.topLeft()), box.size());
  }

  QAccessible::Role role() const override {
    return Action && Action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.invisible = !Menu->isVisible() || !Action->isVisible();
    state.focused = Menu->activeAction() == Action;
    state.disabled = Action->isSeparator() || !Action->isEnabled();
    state.checkable = Action->isCheckable();
    state.checked = Action->isChecked();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    return Action && !Action->isSeparator() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !isValid() || !Action->isEnabled()) return;
    Menu->hide();
    Action->activate(QAction::Trigger);
  }
  QStringList keyBindingsForAction(const QString&) const override {
    QString key = text(QAccessible::Accelerator);
    return key.isEmpty() ? QStringList{} : QStringList{key};
  }

 private:
  QPointer<QMenu> Menu;
  QPointer<QAction> Action;
};

// A popup: its items are its actions, in order.
class TQtMenuAccessible : public QAccessibleWidget {
 public:
  explicit TQtMenuAccessible(TQtMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
  ~TQtMenuAccessible() override {
    for (const auto& [action, id] : Items) QAccessible::deleteAccessibleInterface(id);
  }

  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }

  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }

  QAccessibleInterface* child(int index) const override {
    QList<QAction*> actions = Menu()->actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    QAction* action = actions[index];
    auto found = Items.find(action);
    if (found == Items.end())
      found = Items.emplace(action, QAccessible::registerAccessibleInterface(new TQtMenuItemAccessible(Menu(), action)))
                  .first;
    return QAccessible::accessibleInterface(found->second);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* item = dynamic_cast<const TQtMenuItemAccessible*>(child);
    return item ? static_cast<int>(Menu()->actions().indexOf(item->ItemAction())) : -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action ? child(static_cast<int>(Menu()->actions().indexOf(action))) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    QAction* active = Menu()->activeAction();
    return active ? child(static_cast<int>(Menu()->actions().indexOf(active))) : nullptr;
  }

 private:
  // Item interfaces by action, made when first asked for.
  mutable std::map<QAction*, QAccessible::Id> Items;
};

}  // namespace

QAccessibleInterface* MenuAccessible(QObject* object) {
  auto* menu = qobject_cast<TQtMenu*>(object);
  return menu ? new TQtMenuAccessible(menu) : nullptr;
}
