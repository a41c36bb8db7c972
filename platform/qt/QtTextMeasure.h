#pragma once

// Private to the Qt side: text measured as the window surfaces draw it.

#include <QImage>

#include "platform/TextMeasure.h"

class TQtFonts;

class TQtTextMeasure : public TTextMeasure {
 public:
  explicit TQtTextMeasure(TQtFonts& fonts) : Fonts(fonts) {}
  TSize Extent(const TFont* font, std::string_view text) const override;

 private:
  TQtFonts& Fonts;
  // Pictures are replayed onto images: text is measured on one.
  QImage Device{1, 1, QImage::Format_RGB32};
};
