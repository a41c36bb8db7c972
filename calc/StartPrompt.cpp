#include "calc/StartPrompt.h"

#include "calc/AccessibleLines.h"
#include "platform/Translation.h"

namespace {

// A fresh surface's font is about 20 tall.
// Translators: what every screen shows before a substance is chosen; F2 is the key that opens the choice.
constexpr TScreenLine Prompt{ForTranslation("Press F2 to start a new substance."), 200, 5, 20};

}  // namespace

void DrawStartPrompt(TDC& dc) { DrawScreenLine(dc, Prompt); }

TAccessibleItem StartPromptLine(const TWindow& window) { return TextLine(window, Prompt); }
