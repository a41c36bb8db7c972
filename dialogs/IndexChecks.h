#pragma once

// Radio-button check states from a choice index, and back. The substance
// choice has seven buttons, the target unit four.
inline constexpr int SubstanceCount = 7;
inline constexpr int TargetCount = 4;

// checks[i] becomes 1 where i is *index and 0 elsewhere.
void IndexToChecks(int (&checks)[SubstanceCount], const unsigned* index);
void IndexToChecks(int (&checks)[TargetCount], const unsigned* index);
// *index becomes the last i whose check is exactly 1; unchanged when none is.
void ChecksToIndex(const int (&checks)[SubstanceCount], unsigned* index);
void ChecksToIndex(const int (&checks)[TargetCount], unsigned* index);
