#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DC.h"

// One call on a recording surface, with the state it was made in.
struct TDrawOp {
  enum TKind { TextOp, MoveOp, LineOp, RectangleOp, BlitOp, FontOp, PenOp, TextColorOp, BkModeOp, FocusRectOp };
  TKind Kind = TextOp;
  int X = 0;  // text, move, line end, rectangle and focus rectangle left, blit x
  int Y = 0;
  int X2 = 0;        // text cell right; line start; rectangle and focus rectangle right; blit width
  int Y2 = 0;        // text cell bottom; line start; rectangle and focus rectangle bottom; blit height
  std::string Text;  // text drawn, bitmap blitted or font face selected
  int FontHeight = 0;
  TColor Color{0, 0, 0};  // text colour of a text, colour of a pen
  int BackgroundMode = OPAQUE;
  int PenWidth = 1;
};

using TDrawLog = std::vector<TDrawOp>;

// How a recording surface measures text. The cell is the font's height high
// either way.
enum class TTextMetrics {
  // As the screen does: the advances of the face the program's fonts are
  // matched to (TextAdvances.h), so a width taken from the wrong text shows.
  Proportional,
  // Every character half the font's height wide: easy sums by hand.
  FixedWidth,
};

// A surface that draws nothing and logs every call. A fresh surface has the
// system font of height DefaultFontHeight.
class TRecordingDC : public TDC {
 public:
  static constexpr int DefaultFontHeight = 16;

  explicit TRecordingDC(std::shared_ptr<TDrawLog> log = std::make_shared<TDrawLog>(), int screenWidth = 1024,
                        int screenHeight = 768, TTextMetrics metrics = TTextMetrics::Proportional);

  void SelectObject(const TFont& font) override;
  void SelectObject(const TPen& pen) override;
  TColor SetTextColor(TColor color) override;
  TColor SetBkColor(TColor color) override;
  int SetBkMode(int mode) override;
  void TextOut(int x, int y, const char* text, int len = -1) override;
  using TDC::GetTextExtent;
  TSize GetTextExtent(const char* text, int len) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void DrawFocusRect(const TRect& rect) override;
  void BitBlt(int x, int y, int width, int height, const TMemoryDC& src, int srcX, int srcY,
              uint32_t rop = SRCCOPY) override;
  int GetDeviceCaps(int index) const override;

  const TDrawLog& Log() const { return *Ops; }
  std::shared_ptr<TDrawLog> SharedLog() const { return Ops; }

  // The width a text has in a font of the given height.
  static int WidthOf(const std::string& text, int fontHeight, TTextMetrics metrics = TTextMetrics::Proportional);

 private:
  std::shared_ptr<TDrawLog> Ops;
  TTextMetrics Metrics;
  int FontHeight = DefaultFontHeight;
  std::string FontFace = "System";
  TColor CurrentTextColor{0, 0, 0};
  int CurrentBkMode = OPAQUE;
  int CurrentPenWidth = 1;
  TColor CurrentPenColor{0, 0, 0};
  int PenX = 0;
  int PenY = 0;
  int ScreenWidth;
  int ScreenHeight;
};

// Queries over a log.
std::vector<TDrawOp> TextsOf(const TDrawLog& log);
// The first text op whose text is exactly text, or nullptr.
const TDrawOp* FindText(const TDrawLog& log, const std::string& text);
// Every op of a kind.
std::vector<TDrawOp> OpsOf(const TDrawLog& log, TDrawOp::TKind kind);
