// The browser's main: the same program on the browser peers. The page's
// address may ask for one run's view over the kept one, as the desktop's
// command line does: ?zoom=PERCENT (a zoom step) or ?zoom=fit, and
// ?high-contrast.

#include <emscripten.h>

#include "app/Program.h"
#include "platform/ViewSettings.h"
#include "platform/web/WebServices.h"

namespace {

// clang-format off
// The zoom asked for: a percentage, -1 for fit, 0 for none or one unread.
EM_JS(int, stoikon_address_zoom, (), {
  const zoom = new URLSearchParams(location.search).get("zoom");
  if (zoom === "fit") return -1;
  const percent = Number(zoom);
  return Number.isInteger(percent) && percent > 0 ? percent : 0;
});
EM_JS(int, stoikon_address_high_contrast, (), { return new URLSearchParams(location.search).has("high-contrast"); });
// clang-format on

// A zoom that is no step is not taken, as the desktop refuses it.
TViewOverride AddressView() {
  TViewOverride view;
  int zoom = stoikon_address_zoom();
  if (zoom < 0) view.FitToWindow = true;
  else if (TViewSettings::IsZoomStep(zoom)) view.ZoomPercent = zoom;
  view.HighContrast = stoikon_address_high_contrast() != 0;
  return view;
}

}  // namespace

int main() {
  TWebServices services;
  return RunStoikon(services, AddressView());
}
