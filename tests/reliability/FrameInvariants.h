#pragma once

#include <string>

class TStoikonWindow;

// What must hold of the frame whenever the program waits for the student,
// whatever was done before. Returns what is wrong, or an empty text. Runs
// the frame's idle update of the enabled states first, as the program does
// before it waits.
std::string FrameFault(TStoikonWindow& frame);

// A modal dialog or message box that is still up, or an empty text.
std::string OpenModalFault();
