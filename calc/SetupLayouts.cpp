#include "calc/SetupLayouts.h"

#include <array>

namespace {

constexpr TFont TDrawWindow::*Large = &TDrawWindow::LargeFont;
constexpr TFont TDrawWindow::*Small = &TDrawWindow::SmallFont;
constexpr TFont TDrawWindow::*SurfaceFont = nullptr;
constexpr TPen TDrawWindow::*Thick = &TDrawWindow::ThickPen;
constexpr TPen TDrawWindow::*SurfacePen = nullptr;
constexpr auto Plain = &TDrawWindow::DrawFormula;
constexpr auto SmallDigits = &TDrawWindow::DrawFormulaLarge;
constexpr const char* ParticleWord = nullptr;
constexpr TPlacedText NoSign{nullptr, 0};
constexpr TFraction NoFraction{};

// The units of the given and the new quantities, besides GramUnit.
// Translators: moles, the unit after an amount in the setups; the blanks at either end belong to the layout.
constexpr const char* MoleUnit = ForTranslation(" mol ");
// Translators: moles, the unit after an amount in one setup, which stands a blank further right; the blanks
// at either end belong to the layout.
constexpr const char* SpacedMoleUnit = ForTranslation("  mol ");
// Translators: liters, the unit after a volume the setup works out; the blanks at either end belong to the
// layout.
constexpr const char* LitersWord = ForTranslation(" liters ");
// Translators: liters abbreviated, the unit after a given volume in the setups; the blanks at either end belong
// to the layout.
constexpr const char* LiterUnit = ForTranslation(" l ");

// In the order of TSetupKind.
const std::array<TSetupLayout, 12> Layouts{{
    {Large, Thick, 280, {"    1", 285}, KindMass, GramUnit, SmallDigits, 265, KindMoles, MoleUnit,
     {" X  ", 265}, MolOverMassText(285), NoSign, NoFraction},
    {Large, Thick, 273, {"    1", 285}, KindMass, GramUnit, Plain, 263, KindParticles, ParticleWord,
     {" X  ", 265}, MolOverMassText(280), {" X ", 265}, ParticlesOverMol},
    {Large, Thick, 273, {"    1", 280}, KindMass, GramUnit, Plain, 263, KindVolume, LitersWord,
     {" X  ", 265}, MolOverMassText(280), {" X ", 265}, VolumeOverMol},
    {Large, Thick, 280, {"    1", 285}, KindMoles, MoleUnit, SmallDigits, 265, KindMass, GramUnit,
     {" X  ", 265}, MassOverMolText, NoSign, NoFraction},
    {Small, SurfacePen, 273, {"    1", 280}, KindMoles, MoleUnit, Plain, 263, KindParticles, ParticleWord,
     {" X  ", 265}, ParticlesOverMol, NoSign, NoFraction},
    {Large, Thick, 280, {"    1", 285}, KindMoles, SpacedMoleUnit, SmallDigits, 263, KindVolume, LitersWord,
     {" X ", 265}, VolumeOverMol, NoSign, NoFraction},
    {Small, SurfacePen, 273, {"    1", 280}, KindParticles, ParticleWord, Plain, 263, KindMass, GramUnit,
     {" X  ", 265}, MolOverParticles, {"  X  ", 263}, MassOverMolNumber},
    {Small, SurfacePen, 273, {"    1  ", 280}, KindParticles, ParticleWord, Plain, 263, KindMoles, MoleUnit,
     {" X  ", 265}, MolOverParticles, NoSign, NoFraction},
    {SurfaceFont, SurfacePen, 273, {"   1  ", 280}, KindParticles, ParticleWord, Plain, 263, KindVolume, LitersWord,
     {" X  ", 265}, MolOverParticles, {"  X  ", 263}, VolumeOverMol},
    {SurfaceFont, SurfacePen, 273, {" 1  ", 280}, KindVolume, LiterUnit, Plain, 263, KindMass, GramUnit,
     {" X  ", 265}, MolOverVolume, {"  X  ", 263}, MassOverMolNumber},
    {Large, Thick, 280, {" 1 ", 280}, KindVolume, LiterUnit, SmallDigits, 263, KindMoles, MoleUnit,
     {" X  ", 265}, MolOverVolume, NoSign, NoFraction},
    {Large, Thick, 273, {"    1", 280}, KindVolume, LiterUnit, Plain, 263, KindParticles, ParticleWord,
     {" X  ", 265}, MolOverVolume, {" X ", 265}, ParticlesOverMol},
}};

}  // namespace

const TSetupLayout& SetupLayout(TSetupKind kind) { return Layouts[static_cast<size_t>(kind)]; }
