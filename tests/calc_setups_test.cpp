#include <algorithm>
#include <string>
#include <vector>

#include "tests/calc_fixture.h"

namespace calc_test {
namespace {

using TDrawer = void (TDrawWindow::*)();

constexpr int L = Large;
constexpr int S = Small;
constexpr int D = SurfaceFont;

// The setup's own drawing: what comes before the chart, which begins by
// setting the text colour.
TDrawLog SetupPart(const TDrawLog& log) {
  TDrawLog part;
  for (const TDrawOp& op : log) {
    if (op.Kind == TDrawOp::TextColorOp) break;
    part.push_back(op);
  }
  return part;
}

class SetupTest : public CalcTest {
 protected:
  // Two mol of carbon dioxide, every quantity known: 88 g, 2 mol,
  // 1.2 x 10^24 molecules, 44.8 l.
  void SetUpCarbonDioxide() {
    Choose(CO2);
    window.Mass = 88.02f;
    window.Moles = 2;
    window.Particles = 1.204e24f;
    window.Volume = 44.8f;
  }

  TDrawLog Draw(TDrawer drawer) {
    (window.*drawer)();
    EXPECT_EQ(services.WindowSurfaces.size(), 1u);
    EXPECT_EQ(services.SurfaceWindows.back(), &window);
    return *services.WindowSurfaces.back();
  }
};

struct TSetupCase {
  const char* Name;
  TDrawer Drawer;
  int FontHeight;  // 0: selects none
  int PenWidth;    // 0: selects none
  std::vector<TTextAt> Texts;
  std::vector<TBar> Bars;
};

void PrintTo(const TSetupCase& c, std::ostream* os) { *os << c.Name; }

class SetupLayoutTest : public SetupTest, public testing::WithParamInterface<TSetupCase> {};

TEST_P(SetupLayoutTest, DrawsItsTextsBarsAndFontsThenTheChart) {
  const TSetupCase& c = GetParam();
  SetUpCarbonDioxide();
  const TDrawLog log = Draw(c.Drawer);
  const TDrawLog setup = SetupPart(log);
  EXPECT_EQ(TextsAt(setup), c.Texts);
  EXPECT_EQ(BarsOf(setup), c.Bars);

  std::vector<TDrawOp> fonts = OpsOf(setup, TDrawOp::FontOp);
  std::vector<TDrawOp> pens = OpsOf(setup, TDrawOp::PenOp);
  ASSERT_GE(fonts.size(), 2u);  // at least LargeFont and the chart's SmallFont
  EXPECT_EQ(fonts[fonts.size() - 2].FontHeight, Large);  // selected for the chart
  if (c.FontHeight) {
    EXPECT_EQ(setup.front().Kind, TDrawOp::FontOp);
    EXPECT_EQ(setup.front().FontHeight, c.FontHeight);
  } else {
    EXPECT_EQ(fonts.size(), 2u);
  }
  if (c.PenWidth) {
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0].PenWidth, c.PenWidth);
  } else {
    EXPECT_TRUE(pens.empty());
  }
  // The chart follows with the value row and the instruction line.
  EXPECT_NE(FindText(log, "Click on new mass, moles, molecules, or random value for a new quantity."), nullptr);
  EXPECT_NE(FindText(log, "44.8"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Drawers, SetupLayoutTest,
    testing::Values(
        TSetupCase{"MassToMoles",
                   &TDrawWindow::SetupMassToMoles,
                   L,
                   3,
                   {{"    1", 5, 285, L},     {"88", 5, 250, L},    {" g ", 35, 250, L},   {"C", 80, 250, L},
                    {"O", 95, 250, L},        {"2", 110, 260, S},   {" X  ", 120, 265, L}, {" 1 mol ", 180, 250, L},
                    {"44  g", 180, 285, L},   {" = ", 285, 265, L}, {"2", 330, 265, L},    {" mol ", 345, 265, L},
                    {"C", 420, 265, L},       {"O", 435, 265, L},   {"2", 450, 275, S}},
                   {{5, 280, 120, 280, 3}, {180, 280, 285, 280, 3}}},
        TSetupCase{"MassToParticles",
                   &TDrawWindow::SetupMassToParticles,
                   L,
                   3,
                   {{"    1", 5, 285, L},       {"88", 5, 250, L},          {" g ", 35, 250, L},
                    {"C", 80, 250, L},          {"O", 95, 250, L},          {"2", 110, 255, L},
                    {" X  ", 125, 265, L},      {" 1 mol ", 185, 250, L},   {"44  g", 185, 280, L},
                    {" X ", 290, 265, L},       {" 1 mol ", 335, 280, L},   {" 6.020 x 10", 335, 250, L},
                    {"23", 500, 245, L},        {"Molecules", 530, 250, L}, {" = ", 665, 263, L},
                    {"1.2 x 10", 710, 263, L},  {"24", 830, 256, L},        {"Molecules ", 860, 263, L},
                    {"C", 1010, 263, L},        {"O", 1025, 263, L},        {"2", 1040, 268, L}},
                   {{5, 273, 125, 273, 3}, {185, 273, 290, 273, 3}, {335, 273, 665, 273, 3}}},
        TSetupCase{"MassToVolume",
                   &TDrawWindow::SetupMassToVolume,
                   L,
                   3,
                   {{"    1", 5, 280, L},     {"88", 5, 250, L},         {" g ", 35, 250, L},
                    {"C", 80, 250, L},        {"O", 95, 250, L},         {"2", 110, 255, L},
                    {" X  ", 125, 265, L},    {" 1 mol ", 185, 250, L},  {"44  g", 185, 280, L},
                    {" X ", 290, 265, L},     {" 1 mol ", 335, 280, L},  {" 22.4 l ", 335, 250, L},
                    {" = ", 455, 263, L},     {"44.8", 500, 263, L},     {" liters ", 560, 263, L},
                    {"C", 680, 263, L},       {"O", 695, 263, L},        {"2", 710, 268, L}},
                   {{5, 273, 125, 273, 3}, {185, 273, 290, 273, 3}, {335, 273, 455, 273, 3}}},
        TSetupCase{"MolesToMass",
                   &TDrawWindow::SetupMolesToMass,
                   L,
                   3,
                   {{"    1", 5, 285, L},    {"2", 5, 250, L},      {" mol ", 20, 250, L},  {"C", 95, 250, L},
                    {"O", 110, 250, L},      {"2", 125, 260, S},    {" X  ", 135, 265, L},  {" 1 mol ", 195, 285, L},
                    {"44  g", 195, 250, L},  {" = ", 300, 265, L},  {"88", 345, 265, L},    {" g ", 375, 265, L},
                    {"C", 420, 265, L},      {"O", 435, 265, L},    {"2", 450, 275, S}},
                   {{5, 280, 135, 280, 3}, {195, 280, 300, 280, 3}}},
        TSetupCase{"MolesToParticles",
                   &TDrawWindow::SetupMolesToParticles,
                   S,
                   0,
                   {{"    1", 5, 280, S},      {"2", 5, 250, S},           {" mol ", 15, 250, S},
                    {"C", 65, 250, S},         {"O", 75, 250, S},          {"2", 85, 255, S},
                    {" X  ", 95, 265, S},      {" 1 mol ", 135, 280, S},   {" 6.020 x 10", 135, 250, S},
                    {"23", 245, 245, S},       {"Molecules", 265, 250, S}, {" = ", 355, 263, S},
                    {"1.2 x 10", 385, 263, S}, {"24", 465, 256, S},        {"Molecules ", 485, 263, S},
                    {"C", 585, 263, S},        {"O", 595, 263, S},         {"2", 605, 268, S}},
                   {{5, 273, 95, 273, 1}, {135, 273, 355, 273, 1}}},
        TSetupCase{"MolesToVolume",
                   &TDrawWindow::SetupMolesToVolume,
                   L,
                   3,
                   {{"    1", 5, 285, L},   {"2", 5, 250, L},         {"  mol ", 20, 250, L}, {"C", 110, 250, L},
                    {"O", 125, 250, L},     {"2", 140, 260, S},       {" X ", 150, 265, L},   {" 1 mol ", 195, 280, L},
                    {" 22.4 l ", 195, 250, L}, {" = ", 315, 263, L},  {"44.8", 360, 263, L},  {" liters ", 420, 263, L},
                    {"C", 540, 263, L},     {"O", 555, 263, L},       {"2", 570, 273, S}},
                   {{5, 280, 150, 280, 3}, {195, 280, 315, 280, 3}}},
        TSetupCase{"ParticlesToMass",
                   &TDrawWindow::SetupParticlesToMass,
                   S,
                   0,
                   {{"    1", 5, 280, S},        {"1.2 x 10", 5, 250, S},      {"24", 85, 243, S},
                    {" Molecules ", 105, 250, S}, {"C", 215, 250, S},           {"O", 225, 250, S},
                    {"2", 235, 255, S},          {" X  ", 245, 265, S},        {" 1 mol ", 285, 250, S},
                    {" 6.020 x 10", 285, 280, S}, {"23", 395, 275, S},          {" Molecules", 415, 280, S},
                    {"  X  ", 515, 263, S},      {" 1 mol ", 565, 280, S},     {"44", 565, 250, S},
                    {" g ", 585, 250, S},        {" = ", 655, 263, S},         {"88", 685, 263, S},
                    {" g ", 705, 263, S},        {"C", 735, 263, S},           {"O", 745, 263, S},
                    {"2", 755, 268, S}},
                   {{5, 273, 245, 273, 1}, {285, 273, 515, 273, 1}, {565, 273, 655, 273, 1}}},
        TSetupCase{"ParticlesToMoles",
                   &TDrawWindow::SetupParticlesToMoles,
                   S,
                   0,
                   {{"    1  ", 5, 280, S},      {"1.2 x 10", 5, 250, S},      {"24", 85, 243, S},
                    {" Molecules ", 105, 250, S}, {"C", 215, 250, S},           {"O", 225, 250, S},
                    {"2", 235, 255, S},          {" X  ", 245, 265, S},        {" 1 mol ", 285, 250, S},
                    {" 6.020 x 10", 285, 280, S}, {"23", 395, 275, S},          {" Molecules", 415, 280, S},
                    {" = ", 515, 263, S},        {"2", 545, 263, S},           {" mol ", 555, 263, S},
                    {"C", 605, 263, S},          {"O", 615, 263, S},           {"2", 625, 268, S}},
                   {{5, 273, 245, 273, 1}, {285, 273, 515, 273, 1}}},
        TSetupCase{"ParticlesToVolume",
                   &TDrawWindow::SetupParticlesToVolume,
                   0,
                   0,
                   {{"   1  ", 5, 280, D},       {"1.2 x 10", 5, 250, D},      {"24", 69, 243, D},
                    {" Molecules ", 85, 250, D},  {"C", 173, 250, D},           {"O", 181, 250, D},
                    {"2", 189, 255, D},          {" X  ", 197, 265, D},        {" 1 mol ", 229, 250, D},
                    {" 6.020 x 10", 229, 280, D}, {"23", 317, 275, D},          {" Molecules", 333, 280, D},
                    {"  X  ", 413, 263, D},      {" 1 mol ", 453, 280, D},     {" 22.4 l ", 453, 250, D},
                    {" = ", 517, 263, D},        {"44.8", 541, 263, D},        {" liters ", 573, 263, D},
                    {"C", 637, 263, D},          {"O", 645, 263, D},           {"2", 653, 268, D}},
                   {{5, 273, 197, 273, 1}, {229, 273, 413, 273, 1}, {453, 273, 517, 273, 1}}},
        TSetupCase{"VolumeToMass",
                   &TDrawWindow::SetupVolumeToMass,
                   0,
                   0,
                   {{" 1  ", 5, 280, D},      {"44.8", 5, 250, D},      {" l ", 37, 250, D},    {"C", 61, 250, D},
                    {"O", 69, 250, D},        {"2", 77, 255, D},        {" X  ", 85, 265, D},   {" 1 mol ", 117, 250, D},
                    {" 22.4 l ", 117, 280, D}, {"  X  ", 181, 263, D},  {" 1 mol ", 221, 280, D}, {"44", 221, 250, D},
                    {" g ", 237, 250, D},     {" = ", 293, 263, D},     {"88", 317, 263, D},    {" g ", 333, 263, D},
                    {"C", 357, 263, D},       {"O", 365, 263, D},       {"2", 373, 268, D}},
                   {{5, 273, 85, 273, 1}, {117, 273, 181, 273, 1}, {221, 273, 293, 273, 1}}},
        TSetupCase{"VolumeToMoles",
                   &TDrawWindow::SetupVolumeToMoles,
                   L,
                   3,
                   {{" 1 ", 5, 280, L},       {"44.8", 5, 250, L},      {" l ", 65, 250, L},   {"C", 110, 250, L},
                    {"O", 125, 250, L},       {"2", 140, 260, S},       {" X  ", 150, 265, L}, {" 1 mol ", 210, 250, L},
                    {" 22.4 l ", 210, 280, L}, {" = ", 330, 263, L},    {"2", 375, 263, L},    {" mol ", 390, 263, L},
                    {"C", 465, 263, L},       {"O", 480, 263, L},       {"2", 495, 273, S}},
                   {{5, 280, 150, 280, 3}, {210, 280, 330, 280, 3}}},
        TSetupCase{"VolumeToParticles",
                   &TDrawWindow::SetupVolumeToParticles,
                   L,
                   3,
                   {{"    1", 5, 280, L},       {"44.8", 5, 250, L},        {" l ", 65, 250, L},
                    {"C", 110, 250, L},         {"O", 125, 250, L},         {"2", 140, 255, L},
                    {" X  ", 155, 265, L},      {" 1 mol ", 215, 250, L},   {" 22.4 l ", 215, 280, L},
                    {" X ", 335, 265, L},       {" 1 mol ", 380, 280, L},   {" 6.020 x 10", 380, 250, L},
                    {"23", 545, 245, L},        {"Molecules", 575, 250, L}, {" = ", 710, 263, L},
                    {"1.2 x 10", 755, 263, L},  {"24", 875, 256, L},        {"Molecules ", 905, 263, L},
                    {"C", 1055, 263, L},        {"O", 1070, 263, L},        {"2", 1085, 268, L}},
                   {{5, 273, 155, 273, 3}, {215, 273, 335, 273, 3}, {380, 273, 710, 273, 3}}}),
    [](const testing::TestParamInfo<TSetupCase>& info) { return std::string(info.param.Name); });

TEST_F(SetupTest, TwoDrawersUseTheSurfacesOwnFontAndPen) {
  SetUpCarbonDioxide();
  for (TDrawer drawer : {&TDrawWindow::SetupParticlesToVolume, &TDrawWindow::SetupVolumeToMass}) {
    (window.*drawer)();
    const TDrawLog setup = SetupPart(*services.WindowSurfaces.back());
    // Only the chart's fonts, selected at the end.
    std::vector<TDrawOp> fonts = OpsOf(setup, TDrawOp::FontOp);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].FontHeight, Large);
    EXPECT_EQ(fonts[1].FontHeight, Small);
    EXPECT_TRUE(OpsOf(setup, TDrawOp::PenOp).empty());
    for (const TTextAt& t : TextsAt(setup)) EXPECT_EQ(t.FontHeight, SurfaceFont) << t.Text;
    for (const TBar& b : BarsOf(setup)) EXPECT_EQ(b.Width, 1);
  }
}

struct TParticleCase {
  unsigned Substance;
  const char* KnownUnit;
  const char* Denominator;
  const char* Numerator;
  const char* NewUnit;
};

class ParticleWordTest : public SetupTest, public testing::WithParamInterface<TParticleCase> {};

TEST_P(ParticleWordTest, EveryPlaceNamesTheSubstancesParticles) {
  const TParticleCase& c = GetParam();
  Choose(c.Substance);
  window.Particles = 6.02e23f;
  window.Moles = 1;
  window.Mass = 10;
  const TDrawLog given = SetupPart(Draw(&TDrawWindow::SetupParticlesToMass));
  const TDrawOp* known = FindText(given, c.KnownUnit);
  ASSERT_NE(known, nullptr) << c.KnownUnit;
  EXPECT_EQ(known->Y, 250);
  const TDrawOp* denominator = FindText(given, c.Denominator);
  ASSERT_NE(denominator, nullptr) << c.Denominator;
  EXPECT_EQ(denominator->Y, 280);

  window.SetupMolesToParticles();
  const TDrawLog found = SetupPart(*services.WindowSurfaces.back());
  const TDrawOp* numerator = FindText(found, c.Numerator);
  ASSERT_NE(numerator, nullptr) << c.Numerator;
  EXPECT_EQ(numerator->Y, 250);
  const TDrawOp* newUnit = FindText(found, c.NewUnit);
  ASSERT_NE(newUnit, nullptr) << c.NewUnit;
  EXPECT_EQ(newUnit->Y, 263);
}

constexpr TParticleCase Molecules(unsigned substance) {
  return {substance, " Molecules ", " Molecules", "Molecules", "Molecules "};
}
constexpr TParticleCase FormulaUnits(unsigned substance) {
  return {substance, " Formula Units ", " Formula Units", "Formula Units", "Formula Units "};
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ParticleWordTest,
                         testing::Values(Molecules(H2), TParticleCase{He, " Atoms ", " Atoms", "Atoms", "Atoms "},
                                         Molecules(H2O), Molecules(CO2), FormulaUnits(NaCl), Molecules(H2SO4),
                                         FormulaUnits(Na2CO3)));

struct TGfmBarCase {
  const char* Name;
  TDrawer Drawer;
  float Gfm;
  const char* Shown;  // how the gram formula mass appears in the fraction
  TBar Bar;           // the bar of the fraction that shows it
};

void PrintTo(const TGfmBarCase& c, std::ostream* os) { *os << c.Name << " " << c.Shown; }

class GfmFractionTest : public SetupTest, public testing::WithParamInterface<TGfmBarCase> {};

// The bar of a fraction with the gram formula mass as text spans " 1 mol "
// or the text, whichever has more characters; with the number it ends the
// width of " 1 mol " after the number.
TEST_P(GfmFractionTest, BarFollowsTheLongerText) {
  const TGfmBarCase& c = GetParam();
  SetUpCarbonDioxide();
  window.Gfm = c.Gfm;
  const TDrawLog setup = SetupPart(Draw(c.Drawer));
  EXPECT_NE(FindText(setup, c.Shown), nullptr) << c.Shown;
  std::vector<TBar> bars = BarsOf(setup);
  EXPECT_NE(std::find(bars.begin(), bars.end(), c.Bar), bars.end()) << testing::PrintToString(bars);
}

INSTANTIATE_TEST_SUITE_P(
    SevenCharacters, GfmFractionTest,
    testing::Values(
        // MolesToMass: the fraction starts at x 195, LargeFont.
        TGfmBarCase{"MolesToMass", &TDrawWindow::SetupMolesToMass, 18.02f, "18  g", {195, 280, 300, 280, 3}},
        TGfmBarCase{"MolesToMass", &TDrawWindow::SetupMolesToMass, 58.44f, "58.4  g", {195, 280, 300, 280, 3}},
        TGfmBarCase{"MolesToMass", &TDrawWindow::SetupMolesToMass, 0.123f, "0.123  g", {195, 280, 315, 280, 3}},
        // MassToMoles: from x 180.
        TGfmBarCase{"MassToMoles", &TDrawWindow::SetupMassToMoles, 4.003f, "4  g", {180, 280, 285, 280, 3}},
        TGfmBarCase{"MassToMoles", &TDrawWindow::SetupMassToMoles, 0.123f, "0.123  g", {180, 280, 300, 280, 3}},
        // VolumeToMass, the number kind: from x 221 in the surface's font.
        TGfmBarCase{"VolumeToMass", &TDrawWindow::SetupVolumeToMass, 0.123f, "0.123", {221, 273, 317, 273, 1}},
        TGfmBarCase{"VolumeToMass", &TDrawWindow::SetupVolumeToMass, 105.99f, "106", {221, 273, 301, 273, 1}}));

}  // namespace
}  // namespace calc_test
