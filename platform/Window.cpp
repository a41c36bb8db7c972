#include "Window.h"

#include <algorithm>
#include <cmath>

#include "Peers.h"
#include "PictureDC.h"
#include "Services.h"

namespace {

// A fitted picture never shrinks to nothing.
constexpr double SmallestFitScale = 0.1;

}  // namespace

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

void TWindow::Announce(std::string text) {
  Announcement = std::move(text);
  ++Announcements;
  if (Peer) Peer->Announce(Announcement);
}

void TWindow::SetTitle(std::string title) {
  Title = std::move(title);
  if (Peer) Peer->TitleChanged();
}

void TWindow::Invalidate(bool erase) {
  InvalidPending = true;
  ErasePending = ErasePending || erase;
  if (Peer) Peer->Invalidate();
}

void TWindow::PaintInvalid() {
  // A window never painted is painted whole, as when it is first shown.
  bool erase = ErasePending || Erasures == 0;
  InvalidPending = false;
  ErasePending = false;
  if (erase) {
    PictureOps->clear();
    ++Erasures;
  }
  TPictureDC dc(PictureOps, Services().TextMeasure(), Services().ScreenSize());
  TRect rect = GetClientRect();
  Paint(dc, erase, rect);
}

std::unique_ptr<TDC> TWindow::OpenPictureSurface() {
  return std::make_unique<TPictureDC>(PictureOps, Services().TextMeasure(), Services().ScreenSize(), [this] {
    if (Peer) Peer->PictureChanged();
  });
}

void TWindow::SetView(const TViewSettings& settings, TSize page) {
  View = settings;
  Page = page;
  if (Peer) Peer->PictureChanged();
}

double TWindow::ViewScale() const {
  if (!View.FitToWindow || Page.cx <= 0 || Page.cy <= 0) return View.ZoomPercent / 100.0;
  TRect client = Peer ? Peer->ClientRect() : TRect{0, 0, Attr.W, Attr.H};
  double scale = std::min(static_cast<double>(client.Width()) / Page.cx, static_cast<double>(client.Height()) / Page.cy);
  return std::max(scale, SmallestFitScale);
}

TPoint TWindow::ToLogical(double x, double y) const {
  double scale = ViewScale();
  return TPoint{static_cast<int>(std::floor(x / scale)), static_cast<int>(std::floor(y / scale))};
}

void TWindow::ShowWindow(int cmdShow) {
  Visible = cmdShow != SW_HIDE;
  if (Peer) Peer->Show(cmdShow);
}

TRect TWindow::GetClientRect() const {
  TRect screen = Peer ? Peer->ClientRect() : TRect{0, 0, Attr.W, Attr.H};
  double scale = ViewScale();
  return TRect{0, 0, static_cast<int>(std::ceil(screen.Width() / scale)),
               static_cast<int>(std::ceil(screen.Height() / scale))};
}

void TWindow::SetFocus() {
  ++FocusRequests;
  if (Peer) Peer->TakeFocus();
}
