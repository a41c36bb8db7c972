#pragma once

// The element tiles of both catalogues, as the Parts give them: written out
// here, not taken from the program, so that a catalogue test compares the two.

// An element tile: its picture, the atomic mass printed on it (and, in
// Manual mode, added per click), and how many atoms of it the formula has.
struct TTile {
  const char* Picture;
  double Mass;
  int Atoms;
};

namespace tile {
constexpr TTile H(int atoms) { return {"HBIT", 1.008, atoms}; }
constexpr TTile He(int atoms) { return {"HEBIT", 4.003, atoms}; }
constexpr TTile C(int atoms) { return {"CBIT", 12.01, atoms}; }
constexpr TTile N(int atoms) { return {"NBIT", 14.01, atoms}; }
constexpr TTile O(int atoms) { return {"OBIT", 16.00, atoms}; }
constexpr TTile Na(int atoms) { return {"NABIT", 22.99, atoms}; }
constexpr TTile S(int atoms) { return {"SBIT", 32.06, atoms}; }
constexpr TTile Cl(int atoms) { return {"CLBIT", 35.45, atoms}; }
constexpr TTile Ca(int atoms) { return {"CABIT", 40.08, atoms}; }
}  // namespace tile
