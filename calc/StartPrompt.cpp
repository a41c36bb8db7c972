#include "calc/StartPrompt.h"

#include "calc/AccessibleLines.h"

namespace {

// A fresh surface's font is about 20 tall.
constexpr TScreenLine Prompt{"Press F2 to start a new substance.", 200, 5, 20};

}  // namespace

void DrawStartPrompt(TDC& dc) { DrawScreenLine(dc, Prompt); }

TAccessibleItem StartPromptLine(const TWindow& window) { return TextLine(window, Prompt); }
