// The browser's main: the same program on the browser peers. The page's
// address may ask for one run's view over the kept one, as the desktop's
// command line does: ?zoom=PERCENT (a zoom step) or ?zoom=fit, and
// ?high-contrast; ?seed=N draws the same random values and questions as
// every run with that seed (the clock seeds them otherwise); ?lang=CODE is
// the language to speak, over the browser's (English for one without a
// catalogue).

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/LanguageChoice.h"
#include "platform/Translation.h"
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
// The language the address asks for (an empty line for none), then the
// browser's, first choice first, a line each, as UTF-8 to free.
EM_JS(char*, stoikon_languages, (), {
  const lines = [new URLSearchParams(location.search).get("lang") ?? "", ...(navigator.languages || [])].join("\n");
  const size = lengthBytesUTF8(lines) + 1;
  const copy = _malloc(size);
  stringToUTF8(lines, copy, size);
  return copy;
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

// The language the address names (English for one without a catalogue),
// else the browser's first that has one.
std::string PageLanguage() {
  char* lines = stoikon_languages();
  std::istringstream in(lines);
  std::free(lines);
  std::string asked;
  std::getline(in, asked);
  if (!asked.empty()) return ChosenLanguage(asked, {});
  std::vector<std::string> browser;
  for (std::string code; std::getline(in, code);) browser.push_back(code);
  return ChosenLanguage(std::nullopt, browser);
}

}  // namespace

int main() {
  UseLanguage(PageLanguage());
  TWebServices services(AddressSeed());
  return RunStoikon(services, AddressView());
}
