#include "ControlBar.h"

#include "Frame.h"
#include "Peers.h"
#include "Services.h"

// Every button here starts up; a command button never stays down.
TButtonGadget::TButtonGadget(int glyphResourceId, unsigned commandId, TType type, bool enabled, TState /*state*/)
    : GlyphId(glyphResourceId), CommandId(commandId), Type(type) {
  SetEnabled(enabled);
}

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font)
    : TWindow(parent), Direction(direction), GadgetFont(font) {}

TControlBar::~TControlBar() = default;

void TControlBar::Insert(TGadget& gadget) { Gadgets.emplace_back(&gadget); }

void TControlBar::EnableButtons(const std::function<bool(unsigned)>& enabled) {
  bool changed = false;
  for (const auto& gadget : Gadgets) {
    unsigned command = gadget->GetCommandId();
    if (command == 0) continue;
    bool enable = enabled(command);
    if (gadget->GetEnabled() == enable) continue;
    gadget->SetEnabled(enable);
    changed = true;
  }
  if (changed && BarPeer) BarPeer->SyncGadgets();
}

void TControlBar::ClickButton(const TButtonGadget& button) {
  if (button.GetEnabled() && Frame) Frame->RouteCommand(button.GetCommandId());
}

void TControlBar::ClickCommand(unsigned command) {
  struct TFinder : TGadgetVisitor {
    explicit TFinder(unsigned command) : Command(command) {}
    void VisitButton(const TButtonGadget& button) override {
      if (button.GetCommandId() == Command) Found = &button;
    }
    void VisitSeparator(const TSeparatorGadget&) override {}
    unsigned Command;
    const TButtonGadget* Found = nullptr;
  } finder(command);
  for (const auto& gadget : Gadgets) gadget->Accept(finder);
  if (finder.Found) ClickButton(*finder.Found);
}

std::unique_ptr<TWindowPeer> TControlBar::MakePeer() {
  std::unique_ptr<TControlBarPeer> peer = Services().MakeControlBarPeer(*this);
  BarPeer = peer.get();
  return peer;
}

const TMenu::TItem* TControlBar::MenuItemOf(const TButtonGadget& button) const {
  const TMenu* menu = Frame ? Frame->GetMenu() : nullptr;
  return menu ? menu->FindItem(button.GetCommandId()) : nullptr;
}
