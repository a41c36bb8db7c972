#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DisplayList.h"
#include "platform/PictureDC.h"

using TDrawLog = TDisplayList;

// How a recording surface measures text. The cell is the font's height high
// either way.
enum class TTextMetrics {
  // As the screen does: the advances of the face the program's fonts are
  // matched to (TextAdvances.h), so a width taken from the wrong text shows.
  Proportional,
  // Every character half the font's height wide: easy sums by hand.
  FixedWidth,
};

// Text measured from the tables, a fresh surface's font being the system
// font of height DefaultFontHeight.
class TTableTextMeasure : public TTextMeasure {
 public:
  static constexpr int DefaultFontHeight = 16;

  explicit TTableTextMeasure(TTextMetrics metrics) : Metrics(metrics) {}
  static const TTableTextMeasure& For(TTextMetrics metrics);

  TSize Extent(const TFont* font, std::string_view text) const override;

 private:
  TTextMetrics Metrics;
};

// The program's recording surface measuring text from the tables: it draws
// nothing and logs every call.
class TRecordingDC : public TPictureDC {
 public:
  static constexpr int DefaultFontHeight = TTableTextMeasure::DefaultFontHeight;

  explicit TRecordingDC(std::shared_ptr<TDrawLog> log = std::make_shared<TDrawLog>(), int screenWidth = 1024,
                        int screenHeight = 768, TTextMetrics metrics = TTextMetrics::Proportional);

  const TDrawLog& Log() const { return List(); }
  std::shared_ptr<TDrawLog> SharedLog() const { return SharedList(); }

  // The width a text has in a font of the given height.
  static int WidthOf(const std::string& text, int fontHeight, TTextMetrics metrics = TTextMetrics::Proportional);
};

// Queries over a log.
std::vector<TDrawOp> TextsOf(const TDrawLog& log);
// The first text op whose text is exactly text, or nullptr.
const TDrawOp* FindText(const TDrawLog& log, const std::string& text);
// Every op of a kind.
std::vector<TDrawOp> OpsOf(const TDrawLog& log, TDrawOp::TKind kind);
