#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

class TDC;

// Draws a value of a line at the running x and moves x past it.
using TPlaceDrawer = std::function<void(int& x)>;

// Draws a pattern of the catalogues ("How many {1}are there in ...") at
// (x, y) in the selected font and moves x past it: its text between the
// places as it stands, each place "{1}" to "{9}" by the drawer of that number,
// so a translation's order is followed. The places are those Filled fills
// (PatternPieces): a place that names no drawer is text.
void DrawPattern(TDC& dc, int& x, int y, std::string_view pattern, std::initializer_list<TPlaceDrawer> places);
