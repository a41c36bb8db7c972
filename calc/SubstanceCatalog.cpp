#include "calc/SubstanceCatalog.h"

namespace {

using enum TParticleKind;

const std::array<TAutoSubstance, AutoSubstanceCount> Catalog{{
    {"H2", true, Molecules, 1, {TileH}, "Gram Formula Mass = 2(1.008) = 2.016 g/mol", 20, 2.016f},
    {"He", true, Atoms, 1, {TileHe}, "Gram Formula Mass = 4.003 g/mol", 20, 4.003f},
    {"H2O", false, Molecules, 2, {TileH, TileO}, "Gram Formula Mass = 2(1.008) + 16.00 = 18.02 g/mol", 20, 18.02f},
    {"CO2", true, Molecules, 2, {TileC, TileO}, "Gram Formula Mass = 12.01 + 2(16.00) = 44.01 g/mol", 20, 44.01f},
    {"NaCl", false, FormulaUnits, 2, {TileNa, TileCl}, "Gram Formula Mass = 22.99 + 35.45 = 58.44 g/mol", 20,
     58.44f},
    // The two long workings start further left to fit the window.
    {"H2SO4", false, Molecules, 3, {TileH, TileS, TileO}, "GFM = 2(1.008) + 32.06 + 4(16.00) = 98.08 g/mol", 5,
     98.08f},
    {"Na2CO3", false, FormulaUnits, 3, {TileNa, TileC, TileO}, "GFM = 2(22.99) + 12.01 + 3(16.00) = 105.99 g/mol", 5,
     105.99f},
}};

}  // namespace

const TAutoSubstance& AutoSubstance(unsigned index) { return Catalog[index]; }
