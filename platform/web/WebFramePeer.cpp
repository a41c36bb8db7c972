#include <nlohmann/json.hpp>

#include "platform/Frame.h"
#include "platform/Menu.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPeers.h"

namespace {

using nlohmann::json;

// Each item with its text as stored (the page underlines the letter after
// "&" and shows the rest as it is), the words and key a reader gives, and
// its states.
json MenuJson(const TMenu& menu) {
  json items = json::array();
  for (const TMenu::TItem& item : menu.Items()) {
    if (item.Separator) {
      items.push_back(json{{"separator", true}});
      continue;
    }
    json entry{{"text", item.Text}, {"words", MenuItemWords(item.Text)}};
    if (item.Popup) {
      entry["items"] = MenuJson(*item.Popup);
    } else {
      entry["id"] = item.Id;
      entry["key"] = MenuItemKey(item.Text);
      entry["hint"] = item.Hint;
      entry["grayed"] = item.Grayed;
      entry["checked"] = item.Checked;
    }
    items.push_back(std::move(entry));
  }
  return items;
}

// The frame is the page itself: its menu bar, its title and icon, and the
// client area that the shown client window fills.
class TWebFramePeer : public TFramePeer {
 public:
  TWebFramePeer(TFrameWindow& frame, TWebPeers& peers) : Frame(frame), Peers(peers) {
    Peers.SetFrame(&frame);
    SyncMenu();
    SyncIcon();
  }
  ~TWebFramePeer() override {
    if (Peers.Frame() == &Frame) Peers.SetFrame(nullptr);
  }
  TWebFramePeer(const TWebFramePeer&) = delete;
  TWebFramePeer& operator=(const TWebFramePeer&) = delete;

  void Invalidate() override {}
  void Show(int cmdShow) override {
    Shown = cmdShow != SW_HIDE;
    WebPage::ShowFrame(Shown, Frame.GetTitle());
  }
  TRect ClientRect() const override {
    TSize size = WebPage::ClientSize();
    return TRect{0, 0, size.cx, size.cy};
  }
  void PictureChanged() override {}
  // The keyboard goes to the client that asks for it.
  void TakeFocus() override {}
  void Announce(const std::string& text) override { WebPage::Announce(text); }
  void TitleChanged() override { WebPage::ShowFrame(Shown, Frame.GetTitle()); }

  void SyncMenu() override {
    static const TMenu NoMenu;
    WebPage::SetMenu(MenuJson(Frame.GetMenu() ? *Frame.GetMenu() : NoMenu).dump());
  }
  // Which client shows is the model's to say (TFrameWindow::SetClientWindow):
  // each window peer shows or hides its own.
  void SyncClient() override {}
  void SyncIcon() override {
    if (!Frame.GetIconName().empty()) WebPage::SetIcon("bitmaps/" + Frame.GetIconName() + ".png");
  }
  // The control bars' peers lay themselves out on the page.
  void SyncDecorations() override {}
  void Close() override {
    Shown = false;
    WebPage::ShowFrame(false, Frame.GetTitle());
  }

 private:
  TFrameWindow& Frame;
  TWebPeers& Peers;
  bool Shown = false;
};

}  // namespace

std::unique_ptr<TFramePeer> MakeWebFramePeer(TFrameWindow& frame, TWebPeers& peers) {
  return std::make_unique<TWebFramePeer>(frame, peers);
}
