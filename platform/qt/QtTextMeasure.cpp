/*
 * Measures UTF-8 text in the given font, or the surface default for null, against a small image.
 */
#include "platform/qt/QtTextMeasure.h"

#include <QFontMetrics>
#include <QString>

#include "platform/Font.h"
#include "platform/qt/QtFontMatch.h"

TSize TQtTextMeasure::Extent(const TFont* font, std::string_view text) const {
  QFontMetrics metrics(Fonts.FontFor(font ? *font : TFont::SurfaceDefault()), &Device);
  // The view need not end in a null, so its length is passed.
  QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return TSize{metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent()};
}
