#include <gtest/gtest.h>

#include "platform/DC.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/TextLayout.h"

namespace {

constexpr TRect Page{0, 0, 400, 300};

// A picture of texts drawn in the window's large font, each at (x, y).
struct TPlacedText {
  int X;
  int Y;
  const char* Text;
  int BackgroundMode = TRANSPARENT;
};

TDisplayList Picture(std::initializer_list<TPlacedText> texts) {
  TRecordingDC dc;
  dc.SelectObject(TFont("HELVE", 30));
  for (const TPlacedText& text : texts) {
    dc.SetBkMode(text.BackgroundMode);
    dc.TextOut(text.X, text.Y, text.Text);
  }
  return dc.Log();
}

TEST(TextLayoutCheckTest, TellsTextsThatRunIntoEachOtherOrOffThePage) {
  const int massWidth = TRecordingDC::WidthOf("Mass", 30);
  const struct {
    const char* Case;
    TDisplayList Picture;
    bool Holds;
  } cases[] = {
      {"side by side", Picture({{10, 10, "Mass"}, {10 + massWidth, 10, "Moles"}}), true},
      {"one pixel into the next", Picture({{10, 10, "Mass"}, {9 + massWidth, 10, "Moles"}}), false},
      {"blanks only touch", Picture({{10, 10, "Mass   "}, {10 + massWidth, 10, "   Moles"}}), true},
      {"lines apart", Picture({{10, 10, "Mass"}, {10, 40, "Mass"}}), true},
      {"lines on each other", Picture({{10, 10, "Mass"}, {10, 25, "Mass"}}), false},
      {"a raised exponent under a letter without a tail", Picture({{10, 10, "Mass"}, {10, 33, "2"}}), true},
      {"a raised exponent under a tail", Picture({{10, 10, "gg"}, {10, 33, "2"}}), false},
      {"an opaque text over an old one", Picture({{10, 10, "Mass"}, {10, 10, "Moles", OPAQUE}}), true},
      {"a transparent text over an old one", Picture({{10, 10, "Mass"}, {10, 10, "Moles"}}), false},
      {"an opaque text over part of another", Picture({{10, 10, "Mass"}, {9 + massWidth, 10, "Moles", OPAQUE}}), false},
      {"an opaque text beside another", Picture({{10, 10, "Mass"}, {10 + massWidth, 10, "Moles", OPAQUE}}), true},
      {"off the right", Picture({{400 - massWidth + 1, 10, "Mass"}}), false},
      {"a capital under a line", Picture({{10, 10, "Masse"}, {10, 31, "A"}}), true},
      {"an accented capital reaches higher", Picture({{10, 10, "Masse"}, {10, 31, "\u00c4"}}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(bool(TextsApartAndInside(c.Picture, Page)), c.Holds) << c.Case;
}

}  // namespace
