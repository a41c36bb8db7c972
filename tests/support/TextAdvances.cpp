#include "tests/support/TextAdvances.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

#include "tests/support/TextAdvanceTable.inc"

const TFaceAdvances* FaceOf(int cellHeight) {
  for (const TFaceAdvances& face : Faces) {
    if (face.CellHeight == cellHeight) return &face;
  }
  return nullptr;
}

int Kerning(int cellHeight, char left, char right) {
  const TKerningPair* pair = std::find_if(std::begin(Pairs), std::end(Pairs), [&](const TKerningPair& p) {
    return p.CellHeight == cellHeight && p.Left == left && p.Right == right;
  });
  return pair == std::end(Pairs) ? 0 : pair->Adjustment;
}

}  // namespace

std::span<const TFaceAdvances> TextAdvanceTable() { return Faces; }

std::span<const TKerningPair> KerningTable() { return Pairs; }

const char* TextAdvanceFamily() { return Family; }

bool HasTextAdvances(int cellHeight) { return FaceOf(cellHeight) != nullptr; }

int ProportionalWidth(std::string_view text, int cellHeight) {
  const TFaceAdvances* face = FaceOf(cellHeight);
  if (!face) {
    ADD_FAILURE() << "no text advances for a font " << cellHeight
                  << " high; add it to tests/support/tools/PrintTextAdvances.cpp";
    return 0;
  }
  int width64 = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c < FirstTableChar || c > LastTableChar) {
      ADD_FAILURE() << "no text advance for character code " << static_cast<int>(static_cast<unsigned char>(c));
      continue;
    }
    width64 += face->Advances[static_cast<size_t>(c - FirstTableChar)];
    if (i + 1 < text.size()) width64 += Kerning(cellHeight, c, text[i + 1]);
  }
  // Half a pixel and more rounds up, as the font engine's fixed point does.
  return (width64 + 32) / 64;
}
