#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Color.h"
#include "DC.h"
#include "Font.h"
#include "Geometry.h"

// One drawing call as a window's picture keeps it, with the state it was
// made in, so that it can be played again from any point of the list: at
// another scale, in another palette, onto a printer or the clipboard.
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
  TColor BkColor{255, 255, 255};          // cell colour of an opaque text
  std::optional<TFont> Font;              // of a text or a font selection; none: the surface's own
  std::shared_ptr<const TBitmap> Bitmap;  // blitted
  int SrcX = 0;                           // of a blit, in the bitmap
  int SrcY = 0;

  bool operator==(const TDrawOp&) const = default;

  // What a drawing op may touch, in the picture's coordinates.
  TRect Bounds() const;

  // Whether the op puts anything on the picture (the others only change state).
  bool Draws() const { return Kind == TextOp || Kind == LineOp || Kind == RectangleOp || Kind == BlitOp || Kind == FocusRectOp; }
};

// A picture: its drawing calls in order, in the window's own coordinates.
using TDisplayList = std::vector<TDrawOp>;

// Draws ops [from, to) of list onto dc, each with the state it was made in;
// with visible, only those that touch it.
void PlayBack(const TDisplayList& list, TDC& dc, size_t from = 0, size_t to = static_cast<size_t>(-1),
              const TRect* visible = nullptr);
