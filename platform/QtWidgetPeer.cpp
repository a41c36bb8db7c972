/*
 * Supplies the behaviour that peers share over a single widget, and the lookups from a model
 * window to its widget.
 */
#include "QtWidgetPeer.h"

#include "QtDC.h"
#include "Window.h"

void TQtWidgetPeer::Invalidate() {
  if (OwnWidget) OwnWidget->update();
}

void TQtWidgetPeer::Show(int cmdShow) {
  if (OwnWidget) OwnWidget->setVisible(cmdShow != SW_HIDE);
}

TRect TQtWidgetPeer::ClientRect() const {
  if (!OwnWidget) return TRect{};
  return TRect{0, 0, OwnWidget->width(), OwnWidget->height()};
}

std::unique_ptr<TDC> TQtWidgetPeer::OpenSurface() { return MakeBlankSurface(); }

QWidget* ChildParentOf(const TWindow* parent) {
  if (!parent) return nullptr;
  // The cast also gives nullptr for a window without a peer, so both cases end in no parent
  // widget.
  auto* peer = dynamic_cast<TQtWidgetPeer*>(parent->GetPeer());
  return peer ? peer->ChildParent() : nullptr;
}

QWidget* PeerWidget(const TWindow* window) {
  if (!window || !window->GetPeer()) return nullptr;
  return window->GetPeer()->Widget();
}
