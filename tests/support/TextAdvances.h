#pragma once

#include <array>
#include <span>
#include <string_view>

// Text widths of the face the program draws with, from a table measured off
// the real font, so that recorded layouts see proportional text as the
// screen does.

// The characters measured: printable ASCII, and the Latin-1 letters and
// signs (U+00A0 to U+00FF) that the program's other languages write.
inline constexpr char32_t AsciiFirst = U' ', AsciiLast = U'~', LatinFirst = 0xA0, LatinLast = 0xFF;
inline constexpr int TableCharCount = (AsciiLast - AsciiFirst + 1) + (LatinLast - LatinFirst + 1);

// The character at a place of the table, and the place of a character, -1
// for one outside it.
constexpr char32_t TableChar(int index) {
  const int ascii = AsciiLast - AsciiFirst + 1;
  return index < ascii ? AsciiFirst + static_cast<char32_t>(index) : LatinFirst + static_cast<char32_t>(index - ascii);
}
constexpr int TableIndexOf(char32_t c) {
  if (c >= AsciiFirst && c <= AsciiLast) return static_cast<int>(c - AsciiFirst);
  if (c >= LatinFirst && c <= LatinLast) return static_cast<int>(AsciiLast - AsciiFirst + 1 + (c - LatinFirst));
  return -1;
}

// Advances are in 64ths of a pixel, as the font engine keeps them: whole
// pixels per character would drift by several pixels over a long text.
struct TFaceAdvances {
  int CellHeight;                            // of the logical font: ascent plus descent
  int PixelSize;                             // of the real font it is matched to
  std::array<int, TableCharCount> Advances;  // by TableIndexOf
};

// Two characters that stand closer (or wider) together than their advances say.
struct TKerningPair {
  int CellHeight;
  char32_t Left;
  char32_t Right;
  int Adjustment;  // 64ths of a pixel
};

// The measured fonts, and the pairs of each with kerning.
std::span<const TFaceAdvances> TextAdvanceTable();
std::span<const TKerningPair> KerningTable();
// The family all of them are.
const char* TextAdvanceFamily();

// Whether the table has the font of this cell height.
bool HasTextAdvances(int cellHeight);

// The width in pixels of text (UTF-8) in the font of that cell height,
// rounded as the real surface rounds it. Characters outside the table, or a height it
// does not have, fail the running test.
int ProportionalWidth(std::string_view text, int cellHeight);
