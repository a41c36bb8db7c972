#include "Window.h"

#include <algorithm>

#include "Peers.h"
#include "Services.h"

TWindow::TWindow(TWindow* parent, const char* title) : Parent(parent), Title(title ? title : "") {
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  // Children go first, each taking itself off this window's list.
  while (!Children.empty()) delete Children.back();
  Peer.reset();
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

void TWindow::Create() {
  if (Created) return;
  Created = true;
  Peer = MakePeer();
  SetupWindow();
}

std::unique_ptr<TWindowPeer> TWindow::MakePeer() { return Services().MakeWindowPeer(*this); }

void TWindow::SetupWindow() {
  // A window that is not on screen (as in tests) sets up its children
  // without putting them on screen either.
  for (TWindow* child : std::vector<TWindow*>(Children)) {
    if (IsCreated())
      child->Create();
    else
      child->SetupWindow();
  }
}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::CanClose() {
  return std::all_of(Children.begin(), Children.end(), [](TWindow* child) { return child->CanClose(); });
}

void TWindow::EvLButtonUp(unsigned, const TPoint&) {}

void TWindow::EvKeyDown(unsigned, unsigned) {}

std::vector<TAccessibleItem> TWindow::GetAccessibleItems() const { return {}; }

void TWindow::PressAccessibleItem(size_t) {}

void TWindow::Invalidate(bool erase) {
  InvalidPending = true;
  ErasePending = ErasePending || erase;
  if (Peer) Peer->Invalidate();
}

void TWindow::PaintInvalid(TDC& dc) {
  bool erase = ErasePending;
  InvalidPending = false;
  ErasePending = false;
  TRect rect = GetClientRect();
  Paint(dc, erase, rect);
}

void TWindow::ShowWindow(int cmdShow) {
  Visible = cmdShow != SW_HIDE;
  if (Peer) Peer->Show(cmdShow);
}

TRect TWindow::GetClientRect() const {
  if (Peer) return Peer->ClientRect();
  return TRect{0, 0, Attr.W, Attr.H};
}

void TWindow::SetFocus() {
  ++FocusRequests;
  if (Peer) Peer->TakeFocus();
}
