#include "tests/support/TextAdvances.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <vector>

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

constexpr size_t PairIndex(size_t face, int left, int right) {
  return (face * TableCharCount + static_cast<size_t>(left)) * TableCharCount + static_cast<size_t>(right);
}

// The table places of text's characters, read as UTF-8; -1 for a character
// outside the table or a byte that starts none.
std::vector<int> TableIndexes(std::string_view text) {
  std::vector<int> indexes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
      indexes.push_back(-1);
      ++i;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    indexes.push_back(TableIndexOf(c));
    i += static_cast<size_t>(length);
  }
  return indexes;
}

// Every pair of table characters of every face, most of them 0: the
// recording surface measures each text it draws, and a search of the pairs
// for each two characters took most of the time of a long test run. A pair
// outside the faces or the characters stops the build here.
constexpr auto KerningGrid = [] {
  std::array<int, FaceCount * TableCharCount * TableCharCount> grid{};
  for (const TKerningPair& pair : Pairs)
    grid[PairIndex(FaceIndexOf(pair.CellHeight), TableIndexOf(pair.Left), TableIndexOf(pair.Right))] = pair.Adjustment;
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
  const std::vector<int> indexes = TableIndexes(text);
  int width64 = 0;
  for (size_t i = 0; i < indexes.size(); ++i) {
    if (indexes[i] < 0) {
      ADD_FAILURE() << "no text advance for a character of \"" << text << "\"";
      continue;
    }
    width64 += advances[static_cast<size_t>(indexes[i])];
    if (i + 1 < indexes.size() && indexes[i + 1] >= 0) width64 += KerningGrid[PairIndex(face, indexes[i], indexes[i + 1])];
  }
  // Half a pixel and more rounds up, as the font engine's fixed point does.
  return (width64 + 32) / 64;
}
