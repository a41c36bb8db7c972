#include "tests/support/TextAdvances.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace {

#include "tests/support/TextAdvanceTable.inc"

constexpr size_t FaceCount = std::size(Faces);
constexpr size_t NoFace = FaceCount;

constexpr size_t FaceIndexOf(int cellHeight) {
  for (size_t face = 0; face < FaceCount; ++face) {
    if (Faces[face].CellHeight == cellHeight) return face;
  }
  return NoFace;
}

constexpr bool InTable(char c) { return c >= FirstTableChar && c <= LastTableChar; }

constexpr size_t CharIndex(char c) { return static_cast<size_t>(c - FirstTableChar); }

constexpr size_t PairIndex(size_t face, char left, char right) {
  return (face * TableCharCount + CharIndex(left)) * TableCharCount + CharIndex(right);
}

// Every pair of table characters of every face, most of them 0: the
// recording surface measures each text it draws, and a search of the pairs
// for each two characters took most of the time of a long test run. A pair
// outside the faces or the characters stops the build here.
constexpr auto KerningGrid = [] {
  std::array<int, FaceCount * TableCharCount * TableCharCount> grid{};
  for (const TKerningPair& pair : Pairs)
    grid[PairIndex(FaceIndexOf(pair.CellHeight), pair.Left, pair.Right)] = pair.Adjustment;
  return grid;
}();

}  // namespace

std::span<const TFaceAdvances> TextAdvanceTable() { return Faces; }

std::span<const TKerningPair> KerningTable() { return Pairs; }

const char* TextAdvanceFamily() { return Family; }

bool HasTextAdvances(int cellHeight) { return FaceIndexOf(cellHeight) != NoFace; }

int ProportionalWidth(std::string_view text, int cellHeight) {
  const size_t face = FaceIndexOf(cellHeight);
  if (face == NoFace) {
    ADD_FAILURE() << "no text advances for a font " << cellHeight
                  << " high; add it to tests/support/tools/PrintTextAdvances.cpp";
    return 0;
  }
  const std::array<int, TableCharCount>& advances = Faces[face].Advances;
  int width64 = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!InTable(c)) {
      ADD_FAILURE() << "no text advance for character code " << static_cast<int>(static_cast<unsigned char>(c));
      continue;
    }
    width64 += advances[CharIndex(c)];
    if (i + 1 < text.size() && InTable(text[i + 1])) width64 += KerningGrid[PairIndex(face, c, text[i + 1])];
  }
  // Half a pixel and more rounds up, as the font engine's fixed point does.
  return (width64 + 32) / 64;
}
