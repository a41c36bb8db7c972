#pragma once

#include <memory>
#include <string>
#include <vector>

// Menu flags, as the old API numbers them.
inline constexpr unsigned MF_BYCOMMAND = 0x0000;
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_UNCHECKED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

// An item's text in its two parts, as a screen reader gives them: its words
// without the mnemonic mark ("&New...F2" reads "New") and the key text
// after the "..." ("F2"; empty when there is none).
std::string MenuItemWords(const std::string& text);
std::string MenuItemKey(const std::string& text);

// A menu: the bar of a frame or one of its popups. Item texts are kept
// exactly as given, "&" marking the mnemonic.
class TMenu {
 public:
  struct TItem {
    std::string Text;
    std::string Hint;  // what the command does, in a sentence; may be empty
    unsigned Id = 0;   // 0 for separators and popups
    bool Separator = false;
    bool Grayed = false;
    bool Checked = false;
    std::unique_ptr<TMenu> Popup;
  };

  TMenu() = default;
  // Loads a menu from the program's resources; throws std::runtime_error
  // when there is no such resource.
  static std::unique_ptr<TMenu> Load(const char* resourceName);

  void AppendMenu(unsigned flags, unsigned id, const char* text, const char* hint = "");
  void AppendPopup(const char* text, std::unique_ptr<TMenu> popup);
  // Returns the previous check state (MF_CHECKED or MF_UNCHECKED), or -1
  // when no item has the id.
  int CheckMenuItem(unsigned id, unsigned check);
  int EnableMenuItem(unsigned id, unsigned enable);
  // MF_CHECKED and MF_GRAYED bits of the item, or -1 when there is none.
  int GetMenuState(unsigned id) const;

  const std::vector<TItem>& Items() const { return MenuItems; }
  // The item with the id, searched through the popups too.
  TItem* FindItem(unsigned id);
  const TItem* FindItem(unsigned id) const;

  // The command item of this menu itself, not of its popups, whose mnemonic
  // (the letter after "&") is letter, whatever its case; 0 when none.
  unsigned CommandOfMnemonic(char letter) const;

  // Grows with every change, its popups' too, so that a shown menu knows
  // to refresh.
  unsigned Revision() const;

 private:
  std::vector<TItem> MenuItems;
  unsigned ChangeCount = 0;
};
