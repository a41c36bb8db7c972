#pragma once

#include "platform/Geometry.h"

class TDrawWindow;
class TPracticeWindow;

// Mass, moles and particles are known, and the volume too for a gas.
bool IsChartComplete(const TDrawWindow& window);

// A click during the exercise: checks the factor whose box was clicked
// against the route of the question, and computes and draws a right one.
void PickFactor(TPracticeWindow& window, const TPoint& point);
