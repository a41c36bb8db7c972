#pragma once

#include <string>
#include <string_view>

class TDC;

// Heights of the window's two fonts (DrawWindow.cpp), and so of the lines
// drawn in them.
inline constexpr int LargeLine = 30;
inline constexpr int SmallLine = 20;

// A text at a fixed place of a screen: Paint draws it with its top-left
// corner at (X, Y), and a screen reader finds it there, Height tall. A line
// drawn in pieces gives its first piece, the others following at a running x.
// Text is the English text, marked for the catalogues; the line is drawn and
// read in the student's language.
struct TScreenLine {
  const char* Text;
  int X;
  int Y;
  int Height;
};

// An English text of the screens as the student's language shows it: its
// translation, a decimal point between digits written as the language's
// separator (" 22.4 l " as " 22,4 l " in German).
std::string LocalText(const char* text);

// Draws text at (x, y) and moves x past it.
void DrawAndAdvance(TDC& dc, int& x, int y, std::string_view text);

// Draws the line's text in the language at its place; returns the x just
// past it.
int DrawScreenLine(TDC& dc, const TScreenLine& line);

// The x just past the last character of text drawn from x, its trailing
// blanks left out: where the next piece may start without touching it.
int InkRight(TDC& dc, int x, std::string_view text);
