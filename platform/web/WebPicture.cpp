#include "platform/web/WebPicture.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/BitmapVariants.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "platform/web/WebFonts.h"
#include "platform/web/WebPage.h"

namespace {

using nlohmann::json;

std::string Css(TColor color) {
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", color.Red(), color.Green(), color.Blue());
  return css;
}

std::string BitmapPath(const std::string& name) { return "bitmaps/" + name + ".png"; }

json OpOf(const TDrawOp& op, const TWebView& view) {
  const TPalette& palette = *view.Palette;
  switch (op.Kind) {
    case TDrawOp::TextOp: {
      TWebFont face = WebFontFor(op.Font ? *op.Font : TFont::SurfaceDefault());
      return json::array({"t", op.X, op.Y, op.Text, face.Pixels, face.Weight, face.Italic, face.Ascent, op.X2 - op.X,
                          op.Y2 - op.Y, Css(palette.Map(op.Color)), op.BackgroundMode == OPAQUE,
                          Css(palette.Map(op.BkColor))});
    }
    case TDrawOp::LineOp:
      return json::array({"l", op.X2, op.Y2, op.X, op.Y, op.PenWidth, Css(palette.Map(op.Color))});
    case TDrawOp::RectangleOp:
      return json::array({"r", op.X, op.Y, op.X2, op.Y2, op.PenWidth, Css(palette.Map(op.Color))});
    case TDrawOp::FocusRectOp:
      return json::array({"f", op.X, op.Y, op.X2, op.Y2});
    case TDrawOp::BlitOp: {
      if (!op.Bitmap) return nullptr;
      TWebBitmap picture =
          WebBitmapFor(op.Bitmap->Name(), view.Scale * view.DevicePixelRatio, palette.IsHighContrast());
      return json::array({"b", op.X, op.Y, op.X2, op.Y2, picture.Path, picture.DrawnScale, op.SrcX, op.SrcY});
    }
    default:  // state alone: each drawing op carries what it needs
      return nullptr;
  }
}

}  // namespace

TWebBitmap WebBitmapFor(const std::string& name, double deviceScale, bool highContrast) {
  int drawnScale = DrawnScaleFor(deviceScale);
  std::string local = LocalBitmapName(name);
  std::string variant = BitmapPath(BitmapVariantName(local, drawnScale, highContrast));
  if (FindResourceFile(variant)) return TWebBitmap{variant, drawnScale};
  return TWebBitmap{BitmapPath(local), 1};
}

std::string PictureJson(const TDisplayList& list, const TWebView& view) {
  json ops = json::array();
  for (const TDrawOp& op : list) {
    json drawn = OpOf(op, view);
    if (!drawn.is_null()) ops.push_back(std::move(drawn));
  }
  json picture{{"scale", view.Scale},
               {"background", Css(view.Palette->Map(view.Background))},
               {"width", view.Logical.cx},
               {"height", view.Logical.cy},
               {"ops", std::move(ops)}};
  return picture.dump();
}

TWebView WindowView(const TWindow& window) {
  TRect client = window.GetClientRect();
  return TWebView{window.ViewScale(), WebPage::DevicePixelRatio(), &window.ViewPalette(), window.GetBackgroundColor(),
                  TSize{client.Width(), client.Height()}};
}
