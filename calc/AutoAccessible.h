#pragma once

#include <string>

class TDrawWindow;
struct TSetupLayout;

// A conversion setup in one line, as a reader says it: "2 mol H2O times
// 6.020 times 10 to the 23 Molecules over 1 mol equals 1.2 times 10 to the
// 24 Molecules H2O". The given quantity's "over 1" goes unsaid.
std::string SpokenSetup(const TDrawWindow& window, const TSetupLayout& layout);
