#include "calc/SubstanceCatalog.h"

#include "platform/LocalNumbers.h"
#include "platform/Translation.h"

namespace {

using enum TParticleKind;

// Translators: the start screen's working of a substance's gram formula mass; {1} is the sum of its atomic
// masses, as "2(1.008) + 16.00 = 18.02". The line must fit the window's width.
constexpr const char* GramFormulaMass = ForTranslation("Gram Formula Mass = {1} g/mol");
// Translators: the same line for the two longest sums, its caption shortened to fit the window's width;
// {1} is the sum, as "2(1.008) + 32.06 + 4(16.00) = 98.08".
constexpr const char* ShortGramFormulaMass = ForTranslation("GFM = {1} g/mol");

const std::array<TAutoSubstance, AutoSubstanceCount> Catalog{{
    {"H2", true, Molecules, 1, {TileH}, GramFormulaMass, "2(1.008) = 2.016", 20, 2.016f},
    {"He", true, Atoms, 1, {TileHe}, GramFormulaMass, "4.003", 20, 4.003f},
    {"H2O", false, Molecules, 2, {TileH, TileO}, GramFormulaMass, "2(1.008) + 16.00 = 18.02", 20, 18.02f},
    {"CO2", true, Molecules, 2, {TileC, TileO}, GramFormulaMass, "12.01 + 2(16.00) = 44.01", 20, 44.01f},
    {"NaCl", false, FormulaUnits, 2, {TileNa, TileCl}, GramFormulaMass, "22.99 + 35.45 = 58.44", 20, 58.44f},
    // The two long workings start further left to fit the window.
    {"H2SO4", false, Molecules, 3, {TileH, TileS, TileO}, ShortGramFormulaMass, "2(1.008) + 32.06 + 4(16.00) = 98.08",
     5, 98.08f},
    {"Na2CO3", false, FormulaUnits, 3, {TileNa, TileC, TileO}, ShortGramFormulaMass,
     "2(22.99) + 12.01 + 3(16.00) = 105.99", 5, 105.99f},
}};

}  // namespace

const TAutoSubstance& AutoSubstance(unsigned index) { return Catalog[index]; }

std::string GfmWorking(const TAutoSubstance& substance) {
  return Filled(Translated(substance.GfmCaption), {LocalDecimals(substance.GfmSum)});
}
