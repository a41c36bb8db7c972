#include <nlohmann/json.hpp>
#include <string>

#include "platform/Window.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPeers.h"
#include "platform/web/WebPicture.h"

namespace {

// The reader's items of a window, at the view's scale: the page lays an
// element over the canvas for each (web/client.js).
std::string ItemsJson(const TWindow& window) {
  nlohmann::json items = nlohmann::json::array();
  for (const TAccessibleItem& item : window.GetAccessibleItems()) {
    const TRect& box = item.Bounds;
    items.push_back(nlohmann::json::array({item.Role == TAccessibleItem::Button ? "button" : "text", item.Name,
                                           box.left, box.top, box.right, box.bottom, item.Focused}));
  }
  return nlohmann::json{{"scale", window.ViewScale()}, {"items", std::move(items)}}.dump();
}

// A client window: a canvas that replays its picture, with its reader's
// items laid over it. The page shows the shown one of them in the frame's
// client area.
class TWebWindowPeer : public TWindowPeer, public TWebFlushed {
 public:
  TWebWindowPeer(TWindow& window, TWebPeers& peers) : Window(window), Peers(peers), Id(peers.Add(*this)) {
    WebPage::SetWindowTitle(Id, Window.GetTitle());
    Show(window.IsWindowVisible() ? SW_SHOW : SW_HIDE);
  }
  ~TWebWindowPeer() override { Peers.Remove(*this); }
  TWebWindowPeer(const TWebWindowPeer&) = delete;
  TWebWindowPeer& operator=(const TWebWindowPeer&) = delete;

  // The repaint is carried out at the next flush, as a paint event would.
  void Invalidate() override {}
  void Show(int cmdShow) override {
    WebPage::ShowWindow(Id, cmdShow != SW_HIDE);
    PictureStale = true;
    SentItems.clear();
  }
  // Every client window fills the frame's client area.
  TRect ClientRect() const override {
    TSize size = WebPage::ClientSize();
    return TRect{0, 0, size.cx, size.cy};
  }
  void PictureChanged() override { PictureStale = true; }
  void TakeFocus() override { FocusPending = true; }
  void Announce(const std::string& text) override { WebPage::Announce(text); }
  void TitleChanged() override { WebPage::SetWindowTitle(Id, Window.GetTitle()); }

  // A hidden window keeps its pending repaint and focus until it is shown.
  void Flush() override {
    if (!Window.IsWindowVisible()) return;
    // A window first shown has never been painted: it is painted whole.
    if (Window.IsInvalid() || Window.PictureErasures() == 0) {
      Window.PaintInvalid();
      PictureStale = true;
    }
    if (PictureStale) {
      WebPage::SetPicture(Id, PictureJson(Window.Picture(), WindowView(Window)));
      PictureStale = false;
    }
    std::string items = ItemsJson(Window);
    if (items != SentItems) {
      WebPage::SetItems(Id, items);
      SentItems = std::move(items);
    }
    if (FocusPending) {
      WebPage::Focus(Id);
      FocusPending = false;
    }
  }

  void ViewChanged() override {
    PictureStale = true;
    SentItems.clear();
  }

 private:
  TWindow& Window;
  TWebPeers& Peers;
  int Id;
  bool PictureStale = true;
  bool FocusPending = false;
  std::string SentItems;
};

}  // namespace

std::unique_ptr<TWindowPeer> MakeWebWindowPeer(TWindow& window, TWebPeers& peers) {
  return std::make_unique<TWebWindowPeer>(window, peers);
}
