#pragma once

class TDC;

// Heights of the window's two fonts (DrawWindow.cpp), and so of the lines
// drawn in them.
inline constexpr int LargeLine = 30;
inline constexpr int SmallLine = 20;

// A text at a fixed place of a screen: Paint draws it with its top-left
// corner at (X, Y), and a screen reader finds it there, Height tall. A line
// drawn in pieces gives its first piece, the others following at a running x.
struct TScreenLine {
  const char* Text;
  int X;
  int Y;
  int Height;
};

// Draws text at (x, y) and moves x past it.
void DrawAndAdvance(TDC& dc, int& x, int y, const char* text);

// Draws the line's text at its place; returns the x just past it.
int DrawScreenLine(TDC& dc, const TScreenLine& line);
