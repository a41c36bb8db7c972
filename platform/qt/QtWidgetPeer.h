#pragma once

// Private to the Qt side: what every window peer shares.

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/Peers.h"
#include "platform/Window.h"
#include "platform/qt/QtAnnouncer.h"
#include "platform/qt/QtDC.h"

class TFrameWindow;
class TControlBar;

// Which widget shows each window that has a peer, and where the widgets of
// its child windows go. The services own it; dialogs, message boxes and
// help viewers find their owner's widget here.
class TQtPeerWidgets {
 public:
  void Add(const TWindow& window, QWidget* widget, QWidget* childParent);
  void Remove(const TWindow& window);
  QWidget* WidgetOf(const TWindow* window) const;
  // Where the widgets of the child windows of parent go, or nullptr.
  QWidget* ChildParentOf(const TWindow* parent) const;

 private:
  struct TEntry {
    QPointer<QWidget> Widget;
    QPointer<QWidget> ChildParent;
  };
  std::map<const TWindow*, TEntry> Entries;
};

// A peer of role TRole that owns one widget. The widget may also go with
// its Qt parent; the peer then simply has none left.
template <class TRole>
class TQtWidgetPeer : public TRole {
 public:
  TQtWidgetPeer(const TWindow& window, QWidget* widget, TQtPeerWidgets& widgets, TQtFonts& fonts,
                QWidget* childParent = nullptr)
      : Window(window), OwnWidget(widget), Widgets(widgets), Fonts(fonts) {
    Widgets.Add(window, widget, childParent ? childParent : widget);
  }
  ~TQtWidgetPeer() override {
    Widgets.Remove(Window);
    delete OwnWidget.data();
  }
  TQtWidgetPeer(const TQtWidgetPeer&) = delete;
  TQtWidgetPeer& operator=(const TQtWidgetPeer&) = delete;

  void Invalidate() override {
    if (OwnWidget) OwnWidget->update();
  }
  void Show(int cmdShow) override {
    if (!OwnWidget) return;
    OwnWidget->setVisible(cmdShow != SW_HIDE);
    if (FocusPending && OwnWidget->isVisible()) TakeFocus();
  }
  void TakeFocus() override {
    FocusPending = !OwnWidget || !OwnWidget->isVisible();
    if (!FocusPending) OwnWidget->setFocus(Qt::OtherFocusReason);
  }
  TRect ClientRect() const override {
    return OwnWidget ? TRect{0, 0, OwnWidget->width(), OwnWidget->height()} : TRect{};
  }
  void PictureChanged() override { Invalidate(); }
  void Announce(const std::string& text) override {
    if (OwnWidget) ::Announce(*OwnWidget, text);
  }
  // A top-level window is named by its title, any other by its accessible name.
  void TitleChanged() override {
    if (!OwnWidget) return;
    QString title = QString::fromStdString(Window.GetTitle());
    if (OwnWidget->isWindow()) OwnWidget->setWindowTitle(title);
    else OwnWidget->setAccessibleName(title);
  }

 protected:
  QWidget* Widget() const { return OwnWidget; }
  TQtPeerWidgets& PeerWidgets() const { return Widgets; }
  TQtFonts& PeerFonts() const { return Fonts; }

 private:
  const TWindow& Window;
  QPointer<QWidget> OwnWidget;
  TQtPeerWidgets& Widgets;
  TQtFonts& Fonts;
  bool FocusPending = false;
};

// The peers of each window role.
std::unique_ptr<TWindowPeer> MakeQtWindowPeer(TWindow& window, TQtPeerWidgets& widgets, TQtFonts& fonts);
std::unique_ptr<TFramePeer> MakeQtFramePeer(TFrameWindow& frame, TQtPeerWidgets& widgets, TQtFonts& fonts);
std::unique_ptr<TControlBarPeer> MakeQtControlBarPeer(TControlBar& bar, TQtPeerWidgets& widgets, TQtFonts& fonts);
