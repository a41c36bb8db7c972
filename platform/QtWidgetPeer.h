#pragma once

// Private to the platform: what every on-screen peer shares.

#include <QPointer>
#include <QWidget>

#include "WindowPeer.h"

// A peer that owns one widget. The widget may also go with its Qt parent;
// the peer then simply has none left.
class TQtWidgetPeer : public TWindowPeer {
 public:
  explicit TQtWidgetPeer(QWidget* widget) : OwnWidget(widget) {}
  ~TQtWidgetPeer() override { delete OwnWidget.data(); }
  TQtWidgetPeer(const TQtWidgetPeer&) = delete;
  TQtWidgetPeer& operator=(const TQtWidgetPeer&) = delete;

  QWidget* Widget() override { return OwnWidget; }
  void Invalidate() override;
  void Show(int cmdShow) override;
  TRect ClientRect() const override;
  std::unique_ptr<TDC> OpenSurface() override;

  // Where the widgets of this window's child windows go.
  virtual QWidget* ChildParent() { return OwnWidget; }

 private:
  QPointer<QWidget> OwnWidget;
};

// The widget that the child windows of parent go into, or nullptr.
QWidget* ChildParentOf(const TWindow* parent);
