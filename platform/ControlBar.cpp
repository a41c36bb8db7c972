#include "ControlBar.h"

#include "Frame.h"
#include "WindowPeer.h"

// Every button here starts up; a command button never stays down.
TButtonGadget::TButtonGadget(int glyphResourceId, unsigned commandId, TType type, bool enabled, TState /*state*/)
    : GlyphId(glyphResourceId), CommandId(commandId), Type(type) {
  SetEnabled(enabled);
}

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font)
    : TWindow(parent), Direction(direction), GadgetFont(font) {}

TControlBar::~TControlBar() = default;

void TControlBar::Insert(TGadget& gadget) { Gadgets.emplace_back(&gadget); }

void TControlBar::ClickButton(const TButtonGadget& button) {
  if (!button.GetEnabled()) return;
  for (TWindow* window = GetParent(); window; window = window->GetParent()) {
    if (auto* frame = dynamic_cast<TFrameWindow*>(window)) {
      frame->RouteCommand(button.GetCommandId());
      return;
    }
  }
}

std::unique_ptr<TWindowPeer> TControlBar::MakePeer() { return MakeControlBarPeer(*this); }
