#include "platform/web/WebDialogPeer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/BitmapVariants.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/DialogLayout.h"
#include "platform/DialogReading.h"
#include "platform/DialogTemplate.h"
#include "platform/Peers.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPicture.h"

namespace {

using nlohmann::json;

json BoxJson(const TRect& box) { return json::array({box.left, box.top, box.right, box.bottom}); }

// The template as the page builds it (web/dialogs.js), in dialog units,
// with what a reader says for each control.
std::string TemplateJson(const TDialogTemplate& layout) {
  std::vector<bool> silent = SilentStatics(layout);
  json controls = json::array();
  for (size_t c = 0; c < layout.Controls.size(); ++c) {
    const TDialogTemplate::TControl& control = layout.Controls[c];
    std::optional<size_t> label = EditLabel(layout, c);
    controls.push_back(json{{"kind", control.Kind},
                            {"id", control.Id},
                            {"box", BoxJson(control.Box)},
                            {"text", control.Text},
                            {"tabstop", control.TabStop},
                            {"border", control.Border},
                            {"silent", static_cast<bool>(silent[c])},
                            {"spoken", SpokenName(layout, c)},
                            {"label", label ? static_cast<int>(*label) : -1}});
  }
  return json{{"caption", layout.Caption}, {"box", BoxJson(layout.Box)}, {"controls", std::move(controls)}}.dump();
}

class TWebRadioButtonPeer : public TRadioButtonPeer {
 public:
  explicit TWebRadioButtonPeer(int id) : Id(id) {}
  void SetCheck(int check) override { WebPage::SetDialogCheck(Id, check == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED); }
  int GetCheck() const override { return WebPage::DialogCheck(Id) == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED; }

 private:
  int Id;
};

class TWebEditPeer : public TEditPeer {
 public:
  TWebEditPeer(int id, unsigned textLimit) : Id(id) {
    // The limit counts the terminating NUL.
    WebPage::LimitDialogText(Id, static_cast<int>(textLimit) - 1);
  }
  void SetText(const std::string& text) override { WebPage::SetDialogText(Id, text); }
  std::string GetText() const override { return WebPage::DialogText(Id); }

 private:
  int Id;
};

// The dialog's element on the page while the dialog object runs.
class TWebDialogPeer : public TDialogPeer {
 public:
  explicit TWebDialogPeer(TDialog& dialog) : Dialog(dialog), Layout(LoadDialogTemplate(dialog.GetTemplateName())) {
    WebPage::OpenDialog(TemplateJson(Layout));
    Dialog.AttachPeer(this);
  }
  // The control objects take their states back before the element goes.
  ~TWebDialogPeer() override {
    Dialog.AttachPeer(nullptr);
    WebPage::RemoveDialog();
  }
  TWebDialogPeer(const TWebDialogPeer&) = delete;
  TWebDialogPeer& operator=(const TWebDialogPeer&) = delete;

  // Each button the user presses goes to the dialog object as its command,
  // until the object ends the run. A dialog that ended already while
  // setting up does not open.
  int Run() {
    Dialog.SetupWindow();
    Place();
    while (Dialog.GetResult() == 0) Dialog.EvCommand(static_cast<unsigned>(WebPage::DialogAnswer()));
    return Dialog.GetResult();
  }

  std::unique_ptr<TRadioButtonPeer> BindRadioButton(int id) override {
    if (!Has(id, "radiobutton")) return nullptr;
    return std::make_unique<TWebRadioButtonPeer>(id);
  }

  std::unique_ptr<TEditPeer> BindEdit(int id, unsigned textLimit) override {
    if (!Has(id, "edit")) return nullptr;
    return std::make_unique<TWebEditPeer>(id, textLimit);
  }

  // Drawn at every scale, in high contrast where the owner shows it; the
  // page clears the face colour's pixels so that the button's face shows.
  void BindGlyphButton(int id, const TBitmap& glyph, TColor faceColor) override {
    if (!Has(id, "defpushbutton") && !Has(id, "pushbutton")) return;
    const TWindow* owner = Dialog.GetParent();
    bool highContrast = owner && owner->ViewPalette().IsHighContrast();
    json glyphs = json::array();
    for (int scale = 1; scale <= LargestDrawnScale; ++scale)
      glyphs.push_back(WebBitmapFor(glyph.Name(), scale, highContrast).Path);
    WebPage::SetDialogGlyph(
        id, json{{"glyphs", std::move(glyphs)}, {"face", {faceColor.Red(), faceColor.Green(), faceColor.Blue()}}}.dump());
  }

  void End(int result) override { WebPage::EndDialog(result); }

 private:
  // The controls at the places of the template laid out for their texts,
  // once the dialog object has bound them (a glyph takes room on its button).
  void Place() {
    TDialogTemplate fitted = FittedToTexts(Layout, [](size_t control, std::string_view text) {
      return WebPage::DialogTextUnits(static_cast<int>(control), std::string(text));
    });
    json boxes = json::array();
    for (const TDialogTemplate::TControl& control : fitted.Controls) boxes.push_back(BoxJson(control.Box));
    WebPage::PlaceDialog(json{{"box", BoxJson(fitted.Box)}, {"controls", std::move(boxes)}}.dump());
  }

  bool Has(int id, const char* kind) const {
    return std::any_of(Layout.Controls.begin(), Layout.Controls.end(),
                       [&](const TDialogTemplate::TControl& control) { return control.Id == id && control.Kind == kind; });
  }

  TDialog& Dialog;
  TDialogTemplate Layout;
};

}  // namespace

int RunWebDialog(TDialog& dialog) {
  TWebDialogPeer peer(dialog);
  return peer.Run();
}
