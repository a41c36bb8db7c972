#include "app/BlankWindow.h"

#include "calc/StartPrompt.h"

void TBlankWindow::Paint(TDC& dc, bool, TRect&) { DrawStartPrompt(dc); }
