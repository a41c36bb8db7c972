#include "Frame.h"

#include "Application.h"
#include "ControlBar.h"
#include "WindowPeer.h"

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client)
    : TWindow(parent, title), Client(client) {}

TFrameWindow::~TFrameWindow() = default;

std::unique_ptr<TWindowPeer> TFrameWindow::MakePeer() { return MakeFramePeer(*this); }

void TFrameWindow::AssignMenu(const char* menuResourceName) {
  Menu = TMenu::Load(menuResourceName);
  DrawMenuBar();
}

void TFrameWindow::DrawMenuBar() {
  if (GetPeer()) GetPeer()->SyncMenu();
}

void TFrameWindow::SetIcon(const char* iconResourceName) {
  IconName = iconResourceName;
  if (GetPeer()) GetPeer()->SyncIcon();
}

TWindow* TFrameWindow::SetClientWindow(TWindow* window) {
  TWindow* previous = Client;
  Client = window;
  if (Client) Client->ShowWindow(SW_SHOW);
  if (GetPeer()) GetPeer()->SyncClient();
  return previous;
}

bool TFrameWindow::RouteCommandEnable(unsigned id) {
  TCommandEnabler ce(id);
  TCommandTarget* route[] = {Client, this, GetApplicationObject()};
  for (TCommandTarget* target : route) {
    if (!target) continue;
    if (target->EvCommandEnable(ce)) return ce.Enabled();
    if (target->HasCommand(id)) return true;
  }
  return false;
}

bool TFrameWindow::RouteCommand(unsigned id) {
  // A disabled command does nothing, however it was sent.
  if (!RouteCommandEnable(id)) return false;
  if (Client && Client->EvCommand(id)) return true;
  if (EvCommand(id)) return true;
  TApplication* application = GetApplicationObject();
  return application && application->EvCommand(id);
}

void TFrameWindow::IdleAction() {
  if (!Menu) return;
  unsigned before = Menu->Revision();
  for (const TMenu::TItem& item : Menu->Items()) {
    if (item.Popup || item.Separator) continue;
    Menu->EnableMenuItem(item.Id, RouteCommandEnable(item.Id) ? MF_ENABLED : MF_GRAYED);
  }
  if (Menu->Revision() != before) DrawMenuBar();
}

void TFrameWindow::CloseWindow(int retVal) {
  if (Closed || !CanClose()) return;
  Closed = true;
  if (GetPeer()) GetPeer()->Close(retVal);
}

// There is no status line, so menu selections have nowhere to be shown.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool /*trackMenuSelection*/)
    : TFrameWindow(parent, title, client) {}

void TDecoratedFrame::Insert(TControlBar& decoration, TLocation) {
  Decorations.push_back(&decoration);
  if (GetPeer()) GetPeer()->SyncDecorations();
}

void TDecoratedFrame::IdleAction() {
  TFrameWindow::IdleAction();
  for (TControlBar* bar : Decorations) {
    bool changed = false;
    for (const auto& gadget : bar->GetGadgets()) {
      auto* button = dynamic_cast<TButtonGadget*>(gadget.get());
      if (!button) continue;
      bool enabled = RouteCommandEnable(button->GetCommandId());
      if (button->GetEnabled() != enabled) {
        button->SetEnabled(enabled);
        changed = true;
      }
    }
    if (changed && bar->GetPeer()) bar->GetPeer()->SyncGadgets();
  }
}
