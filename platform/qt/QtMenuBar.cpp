#include "platform/qt/QtMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Frame.h"
#include "platform/qt/QtMenuAccessible.h"

namespace {

// The items, their texts and ids, without their states: what a build depends on.
std::string ShapeOf(const TMenu& menu) {
  std::string shape;
  for (const TMenu::TItem& item : menu.Items()) {
    if (item.Separator) shape += "-|";
    else if (item.Popup) shape += "P" + item.Text + "{" + ShapeOf(*item.Popup) + "}|";
    else shape += "C" + std::to_string(item.Id) + ":" + item.Text + "|";
  }
  return shape;
}

QString TextOf(const TMenu::TItem& item) { return QString::fromUtf8(item.Text.c_str()); }

}  // namespace

TQtMenuBar::TQtMenuBar(QMenuBar& bar, TFrameWindow& frame) : Bar(bar), Frame(frame) {}

TQtMenuBar::~TQtMenuBar() {
  for (const QPointer<QMenu>& popup : Popups) delete popup.data();
  delete Generation.data();
}

void TQtMenuBar::Sync() {
  static const TMenu NoMenu;
  const TMenu& menu = Frame.GetMenu() ? *Frame.GetMenu() : NoMenu;
  std::string shape = ShapeOf(menu);
  if (shape != BuiltShape || !Generation) {
    Build(menu);
    BuiltShape = shape;
  }
  ApplyStates();
}

void TQtMenuBar::Build(const TMenu& menu) {
  // The old actions may be in the middle of sending their command: they go
  // once that is done.
  for (QAction* action : Bar.actions()) Bar.removeAction(action);
  for (const QPointer<QMenu>& popup : Popups) {
    if (popup) popup->deleteLater();
  }
  if (Generation) Generation->deleteLater();
  Popups.clear();
  Entries.clear();
  Generation = new QObject(&Bar);

  std::vector<size_t> path;
  AddItems(menu, nullptr, path);
}

void TQtMenuBar::AddItems(const TMenu& menu, QMenu* popup, std::vector<size_t>& path) {
  for (size_t index = 0; index < menu.Items().size(); ++index) {
    const TMenu::TItem& item = menu.Items()[index];
    path.push_back(index);
    if (item.Separator) {
      if (popup) popup->addSeparator();
      else Bar.addSeparator();
    } else if (item.Popup) {
      auto* child = new TQtMenu(TextOf(item), popup ? static_cast<QWidget*>(popup) : &Bar);
      Popups.emplace_back(child);
      if (popup) popup->addMenu(child);
      else Bar.addMenu(child);
      // The model's one rule for what is enabled, run again in case the
      // program has not gone idle since the last change.
      QObject::connect(child, &QMenu::aboutToShow, Generation, [this] { Frame.IdleAction(); });
      Entries.push_back({child->menuAction(), path});
      AddItems(*item.Popup, child, path);
    } else {
      Entries.push_back({AddCommand(item, popup), path});
    }
    path.pop_back();
  }
}

QAction* TQtMenuBar::AddCommand(const TMenu::TItem& item, QMenu* popup) {
  auto* action = new QAction(TextOf(item), Generation);
  action->setData(item.Id);
  if (popup) popup->addAction(action);
  else Bar.addAction(action);
  unsigned id = item.Id;
  QObject::connect(action, &QAction::triggered, Generation, [this, id] {
    Frame.RouteCommand(id);
    // Qt toggles a checkable item on its own; the model says what is checked.
    ApplyStates();
  });
  return action;
}

void TQtMenuBar::ApplyStates() {
  for (const TEntry& entry : Entries) {
    const TMenu::TItem* item = ItemAt(entry.Path);
    if (!item) continue;
    entry.Action->setCheckable(item->Checked);
    entry.Action->setChecked(item->Checked);
    entry.Action->setEnabled(!item->Grayed);
  }
}

const TMenu::TItem* TQtMenuBar::ItemAt(const std::vector<size_t>& path) const {
  const TMenu* menu = Frame.GetMenu();
  const TMenu::TItem* item = nullptr;
  for (size_t index : path) {
    if (!menu || index >= menu->Items().size()) return nullptr;
    item = &menu->Items()[index];
    menu = item->Popup.get();
  }
  return item;
}
