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

std::unique_ptr<TWindowPeer> TControlBar::MakePeer() {
  std::unique_ptr<TControlBarPeer> peer = Services().MakeControlBarPeer(*this);
  BarPeer = peer.get();
  return peer;
}
