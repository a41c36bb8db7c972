#include "calc/StartPrompt.h"

#include "calc/AccessibleLines.h"
#include "platform/DC.h"

namespace {

constexpr const char* Prompt = "Press F2 to start a new substance.";
// A fresh surface's font is about this tall.
constexpr int PromptHeight = 20;

}  // namespace

void DrawStartPrompt(TDC& dc) { dc.TextOut(200, 5, Prompt); }

TAccessibleItem StartPromptLine(const TWindow& window) { return TextLine(window, Prompt, 200, 5, PromptHeight); }
