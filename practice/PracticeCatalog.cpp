#include "practice/PracticeCatalog.h"

#include "platform/Translation.h"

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

constexpr TElementFace ElementFaces[] = {
    {"H", ForTranslation("hydrogen"), "1.008"}, {"C", ForTranslation("carbon"), "12.01"},
    {"N", ForTranslation("nitrogen"), "14.01"}, {"O", ForTranslation("oxygen"), "16.00"},
    {"Na", ForTranslation("sodium"), "22.99"},  {"S", ForTranslation("sulfur"), "32.06"},
    {"Cl", ForTranslation("chlorine"), "35.45"}, {"Ca", ForTranslation("calcium"), "40.08"},
};

// Translators: the particles of a substance after a number, with the blanks of the layout.
constexpr const char* Molecules = ForTranslation(" molecules ");
// Translators: the formula units of an ionic compound after a number, with the blanks of the layout; "frm unt"
// is short for formula units.
constexpr const char* Units = ForTranslation(" frm unt ");
// Translators: the formula units of calcium sulfide after a number, with the blanks of the layout; "form unts" is
// short for formula units.
constexpr const char* CaSUnits = ForTranslation(" form unts ");
// Translators: the particles of an element after a number, with the blanks of the layout.
constexpr const char* Atoms = ForTranslation(" atoms ");

constexpr TPracticeSubstance Catalog[PracticeSubstanceCount] = {
    {"SO2", 64.06f, true, 2, {ElementS, ElementO}, Molecules, TParticleKind::Molecules, 64.06},
    {"(NH4)2CO3", 96.094f, false, 4, {ElementH, ElementC, ElementN, ElementO}, Units, TParticleKind::FormulaUnits,
     96.09},
    {"NaClO3", 106.44f, false, 3, {ElementO, ElementNa, ElementCl}, Units, TParticleKind::FormulaUnits, 106.44},
    {"H2", 2.016f, true, 1, {ElementH}, Molecules, TParticleKind::Molecules, 2.016},
    {"Ca(NO3)2", 164.1f, false, 3, {ElementN, ElementO, ElementCa}, Units, TParticleKind::FormulaUnits, 164.1},
    {"CaS", 72.14f, false, 2, {ElementS, ElementCa}, CaSUnits, TParticleKind::FormulaUnits, 72.14},
    {"S", 32.06f, false, 1, {ElementS}, Atoms, TParticleKind::Atoms, 32.06},
};

}  // namespace

double AtomicMass(TPracticeElement element) { return AtomicMasses[element]; }

const TElementFace& ElementFace(TPracticeElement element) { return ElementFaces[element]; }

const TPracticeSubstance& PracticeSubstance(unsigned index) { return Catalog[index]; }
