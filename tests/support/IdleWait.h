#pragma once

#include <functional>

// How long a test waits for a state before it fails: far beyond what a
// loaded machine needs, short of the test's own time limit.
constexpr int IdleWaitMilliseconds = 10000;

// Runs the event loop as the program's own runs, blocking while there is
// nothing to do, until settled holds at a moment the loop goes idle. The
// frame's idle work (the enablers) runs first at each such moment. Goes idle
// at least once. False when the time ran out first.
bool IdleUntil(const std::function<bool()>& settled, int milliseconds = IdleWaitMilliseconds);
