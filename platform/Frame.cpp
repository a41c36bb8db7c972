/*
 * Holds a frame's menu, icon, client and decorations, and tells the peer to show each change once
 * MakePeer has made one; before that, the setters only store their state. Menu graying and command
 * execution share one enable route, so a command grayed in the menu is also refused when sent.
 * Idle passes refresh the menu first, then the buttons of any decorations.
 */
#include "Frame.h"

#include "Application.h"
#include "ControlBar.h"
#include "Peers.h"
#include "Services.h"

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client)
    : TWindow(parent, title), Client(client) {}

TFrameWindow::~TFrameWindow() = default;

std::unique_ptr<TWindowPeer> TFrameWindow::MakePeer() {
  std::unique_ptr<TFramePeer> peer = Services().MakeFramePeer(*this);
  // The plain pointer is taken before ownership passes to the caller; it is valid only while the
  // window keeps that peer.
  FramePeer = peer.get();
  return peer;
}

void TFrameWindow::AssignMenu(const char* menuResourceName) {
  Menu = TMenu::Load(menuResourceName);
  DrawMenuBar();
}

void TFrameWindow::DrawMenuBar() {
  if (FramePeer) FramePeer->SyncMenu();
}

void TFrameWindow::SetIcon(const char* iconResourceName) {
  IconName = iconResourceName;
  if (FramePeer) FramePeer->SyncIcon();
}

TWindow* TFrameWindow::SetClientWindow(TWindow* window) {
  TWindow* previous = Client;
  Client = window;
  if (previous && previous != Client) previous->ShowWindow(SW_HIDE);
  if (Client) Client->ShowWindow(SW_SHOW);
  if (FramePeer) FramePeer->SyncClient();
  return previous;
}

const std::vector<TControlBar*>& TFrameWindow::GetDecorations() const {
  static const std::vector<TControlBar*> none;
  return none;
}

bool TFrameWindow::RouteCommandEnable(unsigned id) {
  TCommandEnabler ce(id);
  TCommandTarget* route[] = {Client, this, Application};
  for (TCommandTarget* target : route) {
    if (!target) continue;
    // A target that answers settles the matter, even with a disabled result. One that merely has
    // the command enables it, and later targets are not asked.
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
  return Application && Application->EvCommand(id);
}

void TFrameWindow::EnableItems(const TMenu& menu) {
  for (const TMenu::TItem& item : menu.Items()) {
    if (item.Separator) continue;
    // The recursion only collects ids. The change is made through the top menu, whose lookup
    // descends into popups.
    if (item.Popup) EnableItems(*item.Popup);
    else Menu->EnableMenuItem(item.Id, RouteCommandEnable(item.Id) ? MF_ENABLED : MF_GRAYED);
  }
}

void TFrameWindow::IdleAction() {
  if (!Menu) return;
  // The revision moves only when some item's state really flips, so an idle pass that changes
  // nothing does not redraw the bar.
  unsigned before = Menu->Revision();
  EnableItems(*Menu);
  if (Menu->Revision() != before) DrawMenuBar();
}

void TFrameWindow::CloseWindow(int retVal) {
  if (Closed || !CanClose()) return;
  // Set before the peer closes, so that a second call arriving during the closing returns at once.
  Closed = true;
  if (FramePeer) FramePeer->Close();
  if (Application && Application->GetMainWindow() == this) Application->QuitMessageLoop(retVal);
}

// There is no status line, so menu selections have nowhere to be shown.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool /*trackMenuSelection*/)
    : TFrameWindow(parent, title, client) {}

void TDecoratedFrame::Insert(TControlBar& decoration, TLocation) {
  // Only the address is kept, so the bar must stay alive as long as the frame uses it.
  Decorations.push_back(&decoration);
  decoration.SetFrame(this);
  if (GetFramePeer()) GetFramePeer()->SyncDecorations();
}

void TDecoratedFrame::IdleAction() {
  TFrameWindow::IdleAction();
  for (TControlBar* bar : Decorations) bar->EnableButtons([this](unsigned id) { return RouteCommandEnable(id); });
}
