#pragma once

#include <random>

#include "tests/reliability/ActionLog.h"

class TStoikonWindow;

// One thing a student can do with the program, picked at random: F2, Alt+x
// or the close box, a menu item, a control-bar button, a click in the client
// area, aimed mostly at the element tiles and the factor boxes, resizing the
// frame or closing a help viewer. Whatever modal it opens is answered by a
// TModalAnswerer.
void DoStudentStep(TStoikonWindow& frame, std::mt19937& random, TActionLog& log);

// Delivers what the step left queued (paints, deferred deletions), as the
// program's loop does before it waits.
void Settle();
