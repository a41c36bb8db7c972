#include "platform/qt/QtWindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtMath>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Accessible.h"
#include "platform/Window.h"
#include "platform/qt/QtAnnouncer.h"
#include "platform/qt/QtMenuAccessible.h"
#include "platform/qt/QtSilentText.h"
#include "platform/qt/QtWindowPeer.h"

namespace {

TAccessibleEventObserver& Observer() {
  static TAccessibleEventObserver observer;
  return observer;
}

bool Listened() { return QAccessible::isActive() || Observer(); }

void Send(QAccessibleEvent& event) {
  if (Observer()) Observer()(event);
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

int FocusedIndex(const std::vector<TAccessibleItem>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].Focused) return static_cast<int>(i);
  }
  return -1;
}

class TQtWindowAccessible;

// One item of the window, by its place in the window's list. It reads the
// item afresh each time, so it is never behind the window's state; the
// window's interface replaces it when the screen changes.
class TQtItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TQtItemAccessible(TQtWindowAccessible& owner, int index) : Owner(owner), Index(index) {}

  const TQtWindowAccessible& Window() const { return Owner; }
  int Place() const { return Index; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  std::optional<TAccessibleItem> Item() const;
  bool IsButton() const;

  TQtWindowAccessible& Owner;
  int Index;
};

// The window widget: a pane whose children are the window's items.
class TQtWindowAccessible : public QAccessibleWidget {
 public:
  explicit TQtWindowAccessible(TQtWindowWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}
  ~TQtWindowAccessible() override {
    for (QAccessible::Id id : Children) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }

  TQtWindowWidget& Widget() const { return *static_cast<TQtWindowWidget*>(widget()); }
  std::vector<TAccessibleItem> Items() const { return Widget().ModelWindow().GetAccessibleItems(); }

  int childCount() const override { return static_cast<int>(Items().size()); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (Children.size() <= static_cast<size_t>(index)) Children.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = Children[static_cast<size_t>(index)];
    if (!id) id = QAccessible::registerAccessibleInterface(new TQtItemAccessible(Self(), index));
    return QAccessible::accessibleInterface(id);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* item = dynamic_cast<const TQtItemAccessible*>(child);
    if (!item || &item->Window() != this || item->Place() >= childCount()) return -1;
    return item->Place();
  }

  QAccessibleInterface* focusChild() const override { return child(FocusedIndex(Items())); }

  // Buttons come last and lie over the lines' bands: the last item there wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    std::vector<TAccessibleItem> items = Items();
    QPoint screen = Widget().mapFromGlobal(QPoint(x, y));
    TPoint point = Widget().ModelWindow().ToLogical(screen.x(), screen.y());
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
      const TRect& box = items[static_cast<size_t>(i)].Bounds;
      if (box.left <= point.x && point.x < box.right && box.top <= point.y && point.y < box.bottom)
        return child(i);
    }
    return nullptr;
  }

  // Tells what changed since the last look. A new screen, with other
  // places or roles, has its children made anew, each told of as it goes
  // and comes, in order; on the same screen the names that changed are.
  // (Qt 6.4 sends ObjectReorder to AT-SPI with a signature its clients
  // refuse, so the children are told of one by one.)
  void Sync() {
    std::vector<TAccessibleItem> items = Items();
    bool rebuilt = items.size() != Shown.size();
    for (size_t i = 0; i < items.size() && !rebuilt; ++i) rebuilt = items[i].Role != Shown[i].Role;
    if (rebuilt) {
      for (QAccessible::Id& id : Children) {
        if (!id) continue;
        QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        Send(gone);
        QAccessible::deleteAccessibleInterface(id);
      }
      Children.clear();
      for (size_t i = 0; i < items.size(); ++i) {
        QAccessibleEvent made(child(static_cast<int>(i)), QAccessible::ObjectCreated);
        Send(made);
      }
    } else {
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Name == Shown[i].Name) continue;
        QAccessibleEvent renamed(child(static_cast<int>(i)), QAccessible::NameChanged);
        Send(renamed);
      }
    }
    int focused = FocusedIndex(items);
    bool focusMoved = focused != FocusedIndex(Shown) || (rebuilt && focused >= 0);
    Shown = std::move(items);
    if (!focusMoved || !Widget().hasFocus()) return;
    if (focused >= 0) {
      AnnounceFocus();
    } else {
      // The focused item went with its screen: the focus is the window's.
      QAccessibleEvent focus(&Widget(), QAccessible::Focus);
      Send(focus);
    }
  }

  void AnnounceFocus() {
    if (QAccessibleInterface* item = focusChild()) {
      QAccessibleEvent focus(item, QAccessible::Focus);
      Send(focus);
    }
  }

  // As a click at the item's centre, once the reader's call has returned:
  // the click may open a message box, which must not block the reader.
  void Press(int index) {
    QPointer<TQtWindowWidget> target(&Widget());
    QTimer::singleShot(0, target, [target, index] {
      target->ModelWindow().PressAccessibleItem(static_cast<size_t>(index));
      if (target) SyncWindowAccessibility(*target);
    });
  }

 private:
  TQtWindowAccessible& Self() const { return const_cast<TQtWindowAccessible&>(*this); }

  // Child interfaces by place, made when first asked for; 0 for none yet.
  mutable std::vector<QAccessible::Id> Children;
  // The items as the reader was last told of them.
  std::vector<TAccessibleItem> Shown;
};

bool TQtItemAccessible::isValid() const { return Owner.isValid(); }

QWindow* TQtItemAccessible::window() const { return Owner.window(); }

QAccessibleInterface* TQtItemAccessible::parent() const { return &Owner; }

std::optional<TAccessibleItem> TQtItemAccessible::Item() const {
  if (!Owner.isValid()) return std::nullopt;
  std::vector<TAccessibleItem> items = Owner.Items();
  if (static_cast<size_t>(Index) >= items.size()) return std::nullopt;
  return std::move(items[static_cast<size_t>(Index)]);
}

bool TQtItemAccessible::IsButton() const {
  std::optional<TAccessibleItem> item = Item();
  return item && item->Role == TAccessibleItem::Button;
}

QString TQtItemAccessible::text(QAccessible::Text t) const {
  std::optional<TAccessibleItem> item = Item();
  if (!item || t != QAccessible::Name) return {};
  return QString::fromStdString(item->Name);
}

QRect TQtItemAccessible::rect() const {
  std::optional<TAccessibleItem> item = Item();
  if (!item) return {};
  // Bounds are logical; the screen shows them through the view's scale.
  const TRect& box = item->Bounds;
  double scale = Owner.Widget().ModelWindow().ViewScale();
  QRect shown(QPoint(qFloor(box.left * scale), qFloor(box.top * scale)),
              QPoint(qCeil(box.right * scale) - 1, qCeil(box.bottom * scale) - 1));
  return shown.translated(Owner.Widget().mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role TQtItemAccessible::role() const {
  return IsButton() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State TQtItemAccessible::state() const {
  QAccessible::State state;
  std::optional<TAccessibleItem> item = Item();
  if (!item) {
    state.invalid = true;
    return state;
  }
  state.invisible = !Owner.Widget().isVisible();
  if (item->Role == TAccessibleItem::Button) {
    state.focusable = true;
    state.focused = item->Focused && Owner.Widget().hasFocus();
  } else {
    state.readOnly = true;
  }
  return state;
}

void* TQtItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && IsButton()) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList TQtItemAccessible::actionNames() const {
  return IsButton() ? QStringList{pressAction()} : QStringList{};
}

void TQtItemAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && IsButton()) Owner.Press(Index);
}

QStringList TQtItemAccessible::keyBindingsForAction(const QString& actionName) const {
  // Space acts on the focused item.
  return actionName == pressAction() && IsButton() ? QStringList{QStringLiteral("Space")} : QStringList{};
}

QAccessibleInterface* WindowAccessibleFactory(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<TQtWindowWidget*>(object)) return new TQtWindowAccessible(widget);
  if (QAccessibleInterface* announcer = AnnouncerAccessible(object)) return announcer;
  if (QAccessibleInterface* menu = MenuAccessible(object)) return menu;
  return SilentTextAccessible(object);
}

TQtWindowAccessible* InterfaceOf(TQtWindowWidget& widget) {
  return dynamic_cast<TQtWindowAccessible*>(QAccessible::queryAccessibleInterface(&widget));
}

}  // namespace

void InstallWindowAccessibility() { QAccessible::installFactory(WindowAccessibleFactory); }

void SyncWindowAccessibility(TQtWindowWidget& widget) {
  if (!Listened()) return;
  if (TQtWindowAccessible* window = InterfaceOf(widget)) window->Sync();
}

void FocusWindowAccessibility(TQtWindowWidget& widget) {
  if (!Listened()) return;
  // Qt tells of the widget's own focus after this; the item's comes after that.
  QPointer<TQtWindowWidget> target(&widget);
  QTimer::singleShot(0, target, [target] {
    if (!target->hasFocus()) return;
    if (TQtWindowAccessible* window = InterfaceOf(*target)) window->AnnounceFocus();
  });
}

void ObserveWindowAccessibility(TAccessibleEventObserver observer) { Observer() = std::move(observer); }
