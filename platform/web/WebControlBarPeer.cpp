#include <nlohmann/json.hpp>
#include <string>

#include "platform/BitmapVariants.h"
#include "platform/ControlBar.h"
#include "platform/Frame.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPeers.h"
#include "platform/web/WebPicture.h"

namespace {

using nlohmann::json;

// A control bar as a tool bar of real buttons, each with its glyph drawn
// at every scale in the bar's palette (the page lets the browser pick the
// one for the screen), and a gap of its size per separator.
class TWebControlBarPeer : public TControlBarPeer, public TWebFlushed, private TGadgetVisitor {
 public:
  TWebControlBarPeer(TControlBar& bar, TWebPeers& peers) : Bar(bar), Peers(peers) { Peers.Add(*this); }
  ~TWebControlBarPeer() override { Peers.Remove(*this); }
  TWebControlBarPeer(const TWebControlBarPeer&) = delete;
  TWebControlBarPeer& operator=(const TWebControlBarPeer&) = delete;

  void Invalidate() override {}
  void Show(int) override {}
  TRect ClientRect() const override { return TRect{}; }
  // The palette changed: the glyphs drawn for it.
  void PictureChanged() override { Stale = true; }
  void TakeFocus() override {}
  void Announce(const std::string& text) override { WebPage::Announce(text); }
  void TitleChanged() override {}
  void SyncGadgets() override { Stale = true; }

  void Flush() override {
    if (!Stale) return;
    Gadgets = json::array();
    for (const auto& gadget : Bar.GetGadgets()) gadget->Accept(*this);
    WebPage::SetControlBar(json{{"gadgets", std::move(Gadgets)}}.dump());
    Stale = false;
  }
  void ViewChanged() override {}

 private:
  void VisitSeparator(const TSeparatorGadget& separator) override {
    Gadgets.push_back(json{{"separator", separator.GetSize()}});
  }

  void VisitButton(const TButtonGadget& gadget) override {
    json glyphs = json::array();
    bool highContrast = Bar.ViewPalette().IsHighContrast();
    for (int scale = 1; scale <= LargestDrawnScale; ++scale)
      glyphs.push_back(WebBitmapFor(std::to_string(gadget.GetGlyphId()), scale, highContrast).Path);
    const TMenu::TItem* item = Bar.MenuItemOf(gadget);
    Gadgets.push_back(json{{"command", gadget.GetCommandId()},
                           {"enabled", gadget.GetEnabled()},
                           {"name", item ? MenuItemWords(item->Text) : std::string()},
                           {"hint", item ? item->Hint : std::string()},
                           {"glyphs", std::move(glyphs)}});
  }

  TControlBar& Bar;
  TWebPeers& Peers;
  bool Stale = true;
  json Gadgets;
};

}  // namespace

std::unique_ptr<TControlBarPeer> MakeWebControlBarPeer(TControlBar& bar, TWebPeers& peers) {
  return std::make_unique<TWebControlBarPeer>(bar, peers);
}
