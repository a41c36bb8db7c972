/*
 * Paints the start prompt and offers the same line as accessible text.
 */
#include "app/BlankWindow.h"

#include "calc/StartPrompt.h"

void TBlankWindow::Paint(TDC& dc, bool, TRect&) { DrawStartPrompt(dc); }

std::vector<TAccessibleItem> TBlankWindow::GetAccessibleItems() const { return {StartPromptLine(*this)}; }
