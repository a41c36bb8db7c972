#include "Menu.h"

#include <cctype>
#include <string_view>

#include "Resources.h"

std::unique_ptr<TMenu> TMenu::Load(const char* resourceName) { return LoadMenuResource(resourceName); }

void TMenu::AppendMenu(unsigned flags, unsigned id, const char* text, const char* hint) {
  TItem item;
  item.Separator = (flags & MF_SEPARATOR) != 0;
  item.Id = item.Separator ? 0 : id;
  item.Text = item.Separator ? "" : text;
  item.Hint = item.Separator ? "" : hint;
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

unsigned TMenu::Revision() const {
  unsigned revision = ChangeCount;
  for (const TItem& item : MenuItems) {
    if (item.Popup) revision += item.Popup->Revision();
  }
  return revision;
}

unsigned TMenu::CommandOfMnemonic(char letter) const {
  auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  for (const TItem& item : MenuItems) {
    if (item.Popup || item.Separator) continue;
    std::string::size_type amp = item.Text.find('&');
    if (amp != std::string::npos && amp + 1 < item.Text.size() && lower(item.Text[amp + 1]) == lower(letter))
      return item.Id;
  }
  return 0;
}

namespace {

constexpr std::string_view KeySeparator = "...";

}  // namespace

std::string MenuItemWords(const std::string& text) {
  std::string words = text.substr(0, text.find(KeySeparator));
  std::string::size_type amp = words.find('&');
  if (amp != std::string::npos) words.erase(amp, 1);
  return words;
}

std::string MenuItemKey(const std::string& text) {
  std::string::size_type separator = text.find(KeySeparator);
  return separator == std::string::npos ? std::string() : text.substr(separator + KeySeparator.size());
}
