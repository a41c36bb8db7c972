#include "tests/support/RecordingDC.h"

#include "tests/support/TextAdvances.h"

const TTableTextMeasure& TTableTextMeasure::For(TTextMetrics metrics) {
  static const TTableTextMeasure proportional(TTextMetrics::Proportional);
  static const TTableTextMeasure fixed(TTextMetrics::FixedWidth);
  return metrics == TTextMetrics::FixedWidth ? fixed : proportional;
}

TSize TTableTextMeasure::Extent(const TFont* font, std::string_view text) const {
  int height = font && !font->IsSurfaceDefault() ? font->Height() : DefaultFontHeight;
  return TSize{TRecordingDC::WidthOf(std::string(text), height, Metrics), height};
}

TRecordingDC::TRecordingDC(std::shared_ptr<TDrawLog> log, int screenWidth, int screenHeight, TTextMetrics metrics)
    : TPictureDC(std::move(log), TTableTextMeasure::For(metrics), TSize{screenWidth, screenHeight}) {}

int TRecordingDC::WidthOf(const std::string& text, int fontHeight, TTextMetrics metrics) {
  if (metrics == TTextMetrics::FixedWidth) return static_cast<int>(text.size()) * (fontHeight / 2);
  return ProportionalWidth(text, fontHeight);
}

std::vector<TDrawOp> TextsOf(const TDrawLog& log) { return OpsOf(log, TDrawOp::TextOp); }

const TDrawOp* FindText(const TDrawLog& log, const std::string& text) {
  for (const TDrawOp& op : log) {
    if (op.Kind == TDrawOp::TextOp && op.Text == text) return &op;
  }
  return nullptr;
}

std::vector<TDrawOp> OpsOf(const TDrawLog& log, TDrawOp::TKind kind) {
  std::vector<TDrawOp> result;
  for (const TDrawOp& op : log) {
    if (op.Kind == kind) result.push_back(op);
  }
  return result;
}
