// The browser's main: the same program on the browser peers. The page's
// address may ask for one run's view over the kept one, as the desktop's
// command line does: ?zoom=PERCENT (a zoom step) or ?zoom=fit, and
// ?high-contrast; and ?seed=N draws the same random values and questions
// as every run with that seed (the clock seeds them otherwise).

#include <emscripten.h>

#include <optional>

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
// The seed asked for, or -1 for none or one unread.
EM_JS(double, stoikon_address_seed, (), {
  const seed = Number(new URLSearchParams(location.search).get("seed") ?? NaN);
  return Number.isInteger(seed) && seed >= 0 && seed <= 4294967295 ? seed : -1;
});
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

std::optional<unsigned> AddressSeed() {
  double seed = stoikon_address_seed();
  if (seed < 0) return std::nullopt;
  return static_cast<unsigned>(seed);
}

}  // namespace

int main() {
  TWebServices services(AddressSeed());
  return RunStoikon(services, AddressView());
}
