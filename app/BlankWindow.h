#pragma once

#include "platform/Window.h"

// The frame's client until the first substance is chosen: one line of prompt.
class TBlankWindow : public TWindow {
 public:
  explicit TBlankWindow(TWindow* parent) : TWindow(parent) {}

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  std::vector<TAccessibleItem> GetAccessibleItems() const override;
};
