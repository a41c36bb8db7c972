#pragma once

#include <array>
#include <span>
#include <string_view>

// Text widths of the face the program draws with, from a table measured off
// the real font, so that recorded layouts see proportional text as the
// screen does.

inline constexpr char FirstTableChar = ' ';
inline constexpr char LastTableChar = '~';
inline constexpr int TableCharCount = LastTableChar - FirstTableChar + 1;

// Advances are in 64ths of a pixel, as the font engine keeps them: whole
// pixels per character would drift by several pixels over a long text.
struct TFaceAdvances {
  int CellHeight;                            // of the logical font: ascent plus descent
  int PixelSize;                             // of the real font it is matched to
  std::array<int, TableCharCount> Advances;  // FirstTableChar to LastTableChar
};

// Two characters that stand closer (or wider) together than their advances say.
struct TKerningPair {
  int CellHeight;
  char Left;
  char Right;
  int Adjustment;  // 64ths of a pixel
};

// The measured fonts, and the pairs of each with kerning.
std::span<const TFaceAdvances> TextAdvanceTable();
std::span<const TKerningPair> KerningTable();
// The family all of them are.
const char* TextAdvanceFamily();

// Whether the table has the font of this cell height.
bool HasTextAdvances(int cellHeight);

// The width in pixels of text in the font of that cell height, rounded as
// the real surface rounds it. Characters outside the table, or a height it
// does not have, fail the running test.
int ProportionalWidth(std::string_view text, int cellHeight);
