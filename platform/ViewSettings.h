#pragma once

#include <array>
#include <optional>

// How the client windows are shown: the zoom, whether the picture fits the
// window instead, and which palette it is drawn in. The only choices that
// are kept from one run to the next.
struct TViewSettings {
  // The zoom steps, in percent, smallest first.
  static constexpr std::array<int, 8> ZoomSteps{100, 125, 150, 175, 200, 250, 300, 400};
  static constexpr bool IsZoomStep(int percent) {
    for (int step : ZoomSteps) {
      if (step == percent) return true;
    }
    return false;
  }

  int ZoomPercent = 100;
  bool FitToWindow = false;
  bool HighContrast = false;

  bool operator==(const TViewSettings&) const = default;
};

// What the command line asks for one run, over the kept choices: a zoom
// step or fit to window, and high contrast. Each unset member leaves the
// kept choice as it is.
struct TViewOverride {
  std::optional<int> ZoomPercent{};  // one of TViewSettings::ZoomSteps
  bool FitToWindow = false;
  bool HighContrast = false;
};
