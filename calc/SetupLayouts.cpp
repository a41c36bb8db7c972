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

// In the order of TSetupKind.
const std::array<TSetupLayout, 12> Layouts{{
    {Large, Thick, 280, {"    1", 285}, KindMass, " g ", SmallDigits, 265, KindMoles, " mol ",
     {" X  ", 265}, MolOverMassText(285), NoSign, NoFraction},
    {Large, Thick, 273, {"    1", 285}, KindMass, " g ", Plain, 263, KindParticles, ParticleWord,
     {" X  ", 265}, MolOverMassText(280), {" X ", 265}, ParticlesOverMol},
    {Large, Thick, 273, {"    1", 280}, KindMass, " g ", Plain, 263, KindVolume, " liters ",
     {" X  ", 265}, MolOverMassText(280), {" X ", 265}, VolumeOverMol},
    {Large, Thick, 280, {"    1", 285}, KindMoles, " mol ", SmallDigits, 265, KindMass, " g ",
     {" X  ", 265}, MassOverMolText, NoSign, NoFraction},
    {Small, SurfacePen, 273, {"    1", 280}, KindMoles, " mol ", Plain, 263, KindParticles, ParticleWord,
     {" X  ", 265}, ParticlesOverMol, NoSign, NoFraction},
    {Large, Thick, 280, {"    1", 285}, KindMoles, "  mol ", SmallDigits, 263, KindVolume, " liters ",
     {" X ", 265}, VolumeOverMol, NoSign, NoFraction},
    {Small, SurfacePen, 273, {"    1", 280}, KindParticles, ParticleWord, Plain, 263, KindMass, " g ",
     {" X  ", 265}, MolOverParticles, {"  X  ", 263}, MassOverMolNumber},
    {Small, SurfacePen, 273, {"    1  ", 280}, KindParticles, ParticleWord, Plain, 263, KindMoles, " mol ",
     {" X  ", 265}, MolOverParticles, NoSign, NoFraction},
    {SurfaceFont, SurfacePen, 273, {"   1  ", 280}, KindParticles, ParticleWord, Plain, 263, KindVolume, " liters ",
     {" X  ", 265}, MolOverParticles, {"  X  ", 263}, VolumeOverMol},
    {SurfaceFont, SurfacePen, 273, {" 1  ", 280}, KindVolume, " l ", Plain, 263, KindMass, " g ",
     {" X  ", 265}, MolOverVolume, {"  X  ", 263}, MassOverMolNumber},
    {Large, Thick, 280, {" 1 ", 280}, KindVolume, " l ", SmallDigits, 263, KindMoles, " mol ",
     {" X  ", 265}, MolOverVolume, NoSign, NoFraction},
    {Large, Thick, 273, {"    1", 280}, KindVolume, " l ", Plain, 263, KindParticles, ParticleWord,
     {" X  ", 265}, MolOverVolume, {" X ", 265}, ParticlesOverMol},
}};

}  // namespace

const TSetupLayout& SetupLayout(TSetupKind kind) { return Layouts[static_cast<size_t>(kind)]; }
