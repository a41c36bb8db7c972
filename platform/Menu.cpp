#include "Menu.h"

#include <QJsonArray>

#include "ResourceJson.h"

namespace {

std::unique_ptr<TMenu> MenuFromJson(const QJsonArray& items) {
  auto menu = std::make_unique<TMenu>();
  for (const QJsonValue& value : items) {
    QJsonObject item = value.toObject();
    if (item.contains("popup")) {
      menu->AppendPopup(item["popup"].toString().toStdString().c_str(), MenuFromJson(item["items"].toArray()));
    } else if (item["separator"].toBool()) {
      menu->AppendMenu(MF_SEPARATOR, 0, "");
    } else {
      unsigned flags = (item["grayed"].toBool() ? MF_GRAYED : 0) | (item["checked"].toBool() ? MF_CHECKED : 0);
      menu->AppendMenu(flags, static_cast<unsigned>(item["id"].toInt()), item["text"].toString().toStdString().c_str());
    }
  }
  return menu;
}

}  // namespace

std::unique_ptr<TMenu> TMenu::Load(const char* resourceName) {
  return MenuFromJson(LoadResourceJson("menus", resourceName)["items"].toArray());
}

void TMenu::AppendMenu(unsigned flags, unsigned id, const char* text) {
  TItem item;
  item.Separator = (flags & MF_SEPARATOR) != 0;
  item.Id = item.Separator ? 0 : id;
  item.Text = item.Separator ? "" : text;
  item.Grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
  item.Checked = (flags & MF_CHECKED) != 0;
  MenuItems.push_back(std::move(item));
  ++ChangeCount;
}

void TMenu::AppendPopup(const char* text, std::unique_ptr<TMenu> popup) {
  TItem item;
  item.Text = text;
  item.Popup = std::move(popup);
  MenuItems.push_back(std::move(item));
  ++ChangeCount;
}

TMenu::TItem* TMenu::FindItem(unsigned id) {
  for (TItem& item : MenuItems) {
    if (item.Popup) {
      if (TItem* found = item.Popup->FindItem(id)) return found;
    } else if (!item.Separator && item.Id == id) {
      return &item;
    }
  }
  return nullptr;
}

const TMenu::TItem* TMenu::FindItem(unsigned id) const { return const_cast<TMenu*>(this)->FindItem(id); }

int TMenu::CheckMenuItem(unsigned id, unsigned check) {
  TItem* item = FindItem(id);
  if (!item) return -1;
  int previous = item->Checked ? static_cast<int>(MF_CHECKED) : static_cast<int>(MF_UNCHECKED);
  bool checked = (check & MF_CHECKED) != 0;
  if (item->Checked != checked) {
    item->Checked = checked;
    ++ChangeCount;
  }
  return previous;
}

int TMenu::EnableMenuItem(unsigned id, unsigned enable) {
  TItem* item = FindItem(id);
  if (!item) return -1;
  int previous = item->Grayed ? static_cast<int>(MF_GRAYED) : static_cast<int>(MF_ENABLED);
  bool grayed = (enable & (MF_GRAYED | MF_DISABLED)) != 0;
  if (item->Grayed != grayed) {
    item->Grayed = grayed;
    ++ChangeCount;
  }
  return previous;
}

int TMenu::GetMenuState(unsigned id) const {
  const TItem* item = FindItem(id);
  if (!item) return -1;
  return static_cast<int>((item->Checked ? MF_CHECKED : 0) | (item->Grayed ? MF_GRAYED : 0));
}
