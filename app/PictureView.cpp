/*
 * Merges the kept view choices with the command line's and then steps the zoom along a sorted
 * list. Fit to window is a flag beside the zoom, so the step survives while fit is on.
 */
#include "app/PictureView.h"

#include <algorithm>

namespace {

const auto& Steps = TViewSettings::ZoomSteps;

}  // namespace

TPictureView::TPictureView(const TViewSettings& kept, const TViewOverride& override) : Current(kept) {
  // Kept choices come from a file a user can edit: a zoom that is no step is the actual size.
  if (!TViewSettings::IsZoomStep(Current.ZoomPercent)) Current.ZoomPercent = Steps.front();
  // An explicit zoom also ends a kept fit, which would otherwise hide it. Fit is applied
  // afterwards, so it wins if both are given.
  if (override.ZoomPercent && TViewSettings::IsZoomStep(*override.ZoomPercent)) {
    Current.ZoomPercent = *override.ZoomPercent;
    Current.FitToWindow = false;
  }
  if (override.FitToWindow) Current.FitToWindow = true;
  if (override.HighContrast) Current.HighContrast = true;
}

bool TPictureView::CanZoomIn() const { return Current.FitToWindow || Current.ZoomPercent < Steps.back(); }

bool TPictureView::CanZoomOut() const { return Current.FitToWindow || Current.ZoomPercent > Steps.front(); }

void TPictureView::ZoomIn() {
  // The first step above the current one: 100 gives 125, and the last step gives end, which leaves
  // the zoom alone.
  auto next = std::upper_bound(Steps.begin(), Steps.end(), Current.ZoomPercent);
  if (Current.FitToWindow) Current.FitToWindow = false;
  else if (next != Steps.end()) Current.ZoomPercent = *next;
}

void TPictureView::ZoomOut() {
  auto at = std::lower_bound(Steps.begin(), Steps.end(), Current.ZoomPercent);
  if (Current.FitToWindow) Current.FitToWindow = false;
  else if (at != Steps.begin()) Current.ZoomPercent = *(at - 1);
}

void TPictureView::ActualSize() {
  Current.ZoomPercent = Steps.front();
  Current.FitToWindow = false;
}
