/*
 * Converts between a choice index and radio-button check arrays, with both array sizes sharing one
 * pair of templates.
 */
#include "dialogs/IndexChecks.h"

#include <cstddef>

namespace {

template <size_t N>
void FillChecks(int (&checks)[N], const unsigned* index) {
  // An index of N or more matches no i, so every check becomes 0.
  for (size_t i = 0; i < N; ++i) checks[i] = i == *index ? 1 : 0;
}

template <size_t N>
void ReadChecks(const int (&checks)[N], unsigned* index) {
  for (size_t i = 0; i < N; ++i) {
    // The scan does not stop at a match: checks {0, 1, 1} give 2.
    if (checks[i] == 1) *index = static_cast<unsigned>(i);
  }
}

}  // namespace

void IndexToChecks(int (&checks)[SubstanceCount], const unsigned* index) { FillChecks(checks, index); }
void IndexToChecks(int (&checks)[TargetCount], const unsigned* index) { FillChecks(checks, index); }
void ChecksToIndex(const int (&checks)[SubstanceCount], unsigned* index) { ReadChecks(checks, index); }
void ChecksToIndex(const int (&checks)[TargetCount], unsigned* index) { ReadChecks(checks, index); }
