/*
 * Constant tables of elements and substances, read by direct indexing. The element enum is the row
 * number of both element tables, so all three must keep the same order, and callers must pass an
 * index within the table.
 */
#include "practice/PracticeCatalog.h"

namespace {

constexpr double AtomicMasses[] = {
    1.008,  // H
    12.01,  // C
    14.01,  // N
    16.0,   // O
    22.99,  // Na
    32.06,  // S
    35.45,  // Cl
    40.08,  // Ca
};

// The printed mass is a text of its own, so that oxygen can show 16.00. It has to be changed
// together with the number in AtomicMasses.
constexpr TElementFace ElementFaces[] = {
    {"H", "hydrogen", "1.008"}, {"C", "carbon", "12.01"},  {"N", "nitrogen", "14.01"}, {"O", "oxygen", "16.00"},
    {"Na", "sodium", "22.99"},  {"S", "sulfur", "32.06"},  {"Cl", "chlorine", "35.45"}, {"Ca", "calcium", "40.08"},
};

constexpr const char* Molecules = " molecules ";
constexpr const char* Units = " frm unt ";
constexpr const char* MoleculesHeading = "Molecules:          ";
constexpr const char* UnitsHeading = "Formula Units :     ";

// The second column is the sum of the tile masses, as in 32.06 + 2 * 16.0 = 64.06 for SO2. Tile
// places left out become ElementH, which is 0, so loops must stop at TileCount.
constexpr TPracticeSubstance Catalog[PracticeSubstanceCount] = {
    {"SO2", 64.06f, true, 2, {ElementS, ElementO}, Molecules, MoleculesHeading, 64.06},
    {"(NH4)2CO3", 96.094f, false, 4, {ElementH, ElementC, ElementN, ElementO}, Units, UnitsHeading, 96.09},
    {"NaClO3", 106.44f, false, 3, {ElementO, ElementNa, ElementCl}, Units, UnitsHeading, 106.44},
    {"H2", 2.016f, true, 1, {ElementH}, Molecules, MoleculesHeading, 2.016},
    {"Ca(NO3)2", 164.1f, false, 3, {ElementN, ElementO, ElementCa}, Units, UnitsHeading, 164.1},
    {"CaS", 72.14f, false, 2, {ElementS, ElementCa}, " form unts ", UnitsHeading, 72.14},
    {"S", 32.06f, false, 1, {ElementS}, " atoms ", "Atoms:              ", 32.06},
};

}  // namespace

double AtomicMass(TPracticeElement element) { return AtomicMasses[element]; }

const TElementFace& ElementFace(TPracticeElement element) { return ElementFaces[element]; }

const TPracticeSubstance& PracticeSubstance(unsigned index) { return Catalog[index]; }
