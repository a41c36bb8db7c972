#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

class TPracticeWindow;

// What a click acts on in the screen the window shows now.
struct TPracticeItem {
  TRect Box;         // as the click tests it (practice/PracticeLayout.h)
  std::string Name;  // what it shows, in words: "S, sulfur, 32.06", "32.1 grams over 1 mol"
};

// The items in reading order: the element tiles left to right on the
// gram-formula-mass screen; the six factor boxes, top row left to right and
// then the bottom row, while a question is posed. None on the prompt or the
// finished chart.
std::vector<TPracticeItem> PracticeItems(const TPracticeWindow& window);

// The boxes of items, in their order.
std::vector<TRect> BoxesOf(const std::vector<TPracticeItem>& items);
