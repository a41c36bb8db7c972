#pragma once

#include <string>

class TPracticeWindow;

// The pieces that factor picks add to the setup row, as a reader says them.
// "times 1 mol over 32.1 g": the factor just picked.
std::string SpokenPickedFactor(const TPracticeWindow& window, int factor);
// "equals 1.2 times 10 to the 24 atoms S": the answer after factor.
std::string SpokenAnswer(const TPracticeWindow& window, int factor);
