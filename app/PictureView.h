#pragma once

#include "platform/Geometry.h"
#include "platform/ViewSettings.h"

// How the frame shows its client windows' pictures: a zoom step or fit to
// window, and the palette. The choices are kept for the next run; the
// command line may override them for one.
class TPictureView {
 public:
  // The smallest rectangle from (0, 0) that holds every screen of both modes
  // at its fullest, in logical coordinates: what Fit to Window fits. Fixed,
  // so that the scale does not jump as a chart grows. Measured by
  // tests/picture_page_test.cpp: the widest screen is an Auto-mode setup from
  // mass to formula units of Na2CO3, the lowest line the Auto chart's
  // instruction.
  static constexpr TSize Page{1183, 370};

  explicit TPictureView(const TViewSettings& kept, const TViewOverride& override = {});

  const TViewSettings& Settings() const { return Current; }

  // While the picture fits the window, Zoom In and Zoom Out go back to the
  // zoom step it had; otherwise each takes the next step, while there is one.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  void ToggleFitToWindow() { Current.FitToWindow = !Current.FitToWindow; }
  void ToggleHighContrast() { Current.HighContrast = !Current.HighContrast; }

 private:
  TViewSettings Current;
};
