#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One run of outside text through the Auto-mode window: a substance is
// chosen, a chart is perhaps worked to the end first, then the texts are
// typed into the Enter Value dialog of one entry command until one is
// accepted or they run out (Cancel), and every calculation follows from the
// stored value.
//
// Input bytes: [0] substance (mod 7), [1] entry kind (mod the kinds the
// substance offers), [2] bit 0: start from a complete chart, bits 1 to 7:
// the order of the calculation targets; the rest: the texts, one a line.
//
// Returns what went wrong, or an empty text when every property held.
std::string RunEntryCase(const uint8_t* data, size_t size);
