#include "calc/StartPrompt.h"

#include "platform/DC.h"

void DrawStartPrompt(TDC& dc) { dc.TextOut(200, 5, "Press F2 to start a new substance."); }
