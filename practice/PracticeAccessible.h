#pragma once

#include <string>

class TPracticeWindow;

// The pieces that factor picks add to the setup row, as a reader says them.
// "times 1 mol over 32.1 g": the factor just picked.
std::string SpokenPickedFactor(const TPracticeWindow& window, int factor);
// "equals 1.2 times 10 to the 24 atoms S": the answer after factor.
std::string SpokenAnswer(const TPracticeWindow& window, int factor);
// The setup row as drawn so far: the given fraction, whose "over 1" goes
// unsaid, then the picks: "64 grams S times 1 mol over 32.1 grams".
std::string SpokenSetupRow(const TPracticeWindow& window);

// What the window announces (TWindow::Announce).
// A click on the tile at position k: "O, 2 times. Current weight equals
// 64.1 grams per mole."
std::string TilePickAnnouncement(const TPracticeWindow& window, int k);
// The count started again after too heavy a weight.
std::string RestartAnnouncement(const TPracticeWindow& window);
