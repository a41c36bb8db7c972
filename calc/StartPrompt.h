#pragma once

#include "platform/Accessible.h"

class TDC;
class TWindow;

// "Press F2 to start a new substance." at (200, 5) in the surface's default
// font and colours, in the student's language: what every client window
// shows before a substance is chosen.
void DrawStartPrompt(TDC& dc);

// The prompt as a reader finds it.
TAccessibleItem StartPromptLine(const TWindow& window);
