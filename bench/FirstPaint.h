#pragma once

// What a start-up probe shares with the benchmark that spawns it.

#include <functional>

class QWidget;

// The line a probe prints on standard output once its main window has
// painted for the first time.
inline constexpr char FirstPaintLine[] = "first paint";

// From now on, watches every event of the Qt application. After the first
// paint of a widget inside the window that window gives (nullptr while
// there is none yet) has been drawn, prints FirstPaintLine and calls quit.
void ReportFirstPaint(std::function<QWidget*()> window, std::function<void()> quit);
