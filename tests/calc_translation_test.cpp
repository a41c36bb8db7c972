#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "calc/Quantities.h"
#include "calc/QuantityKind.h"
#include "calc/ScreenTexts.h"
#include "tests/calc_fixture.h"
#include "tests/support/TestCatalogue.h"
#include "tests/support/TextLayout.h"

// Auto mode in another language: German of the test's own, with a decimal
// comma.

namespace calc_test {
namespace {

using TEntries = std::vector<TTestCatalogue::TEntry>;

TEntries German() {
  return {
      TTestCatalogue::DecimalComma(),
      {"Substance: ", {"Stoff: "}},
      {"Gram Formula Mass = {1} g/mol", {"Molare Masse = {1} g/mol"}},
      {"GFM: ", {"Molare Masse: "}},
      {"Mass(g) :     ", {"Masse (g):     "}},
      {"Moles:         ", {"Stoffmenge:    "}},
      {"Molecules:          ", {"Moleküle:           "}},
      {"Click on calculate to find another quantity.", {"Klicken Sie auf Berechnen."}},
      {"Molecules", {"Moleküle"}},
      {"{1} times 10 to the {2}", {"{1} mal 10 hoch {2}"}},
      {"{1} times {2} equals {3}", {"{1} mal {2} ergibt {3}"}},
      {"{1} over {2}", {"{1} pro {2}"}},
      {"The setup: {1}", {"Der Ansatz: {1}"}},
      // The places in the translation's own order.
      {"You must enter a number from {1} to {2} !!", {"Höchstens {2} und mindestens {1} !!"}},
      {"Warning", {"Warnung"}},
  };
}

// The client on a projector's 1024 by 768 screen, below the menu and the
// control bar.
const TRect Page{0, 0, 1024, 440};

std::vector<std::string> Texts(const TDrawLog& log) {
  std::vector<std::string> texts;
  for (const TDrawOp& op : TextsOf(log)) texts.push_back(op.Text);
  return texts;
}

// The log with its texts drawn transparent: an opaque cell drawn over
// another text's ink would cut it off, where each text is to show whole.
// Up to the first change of text colour, when the log is of a setup: the
// chart after it is drawn over the window anew.
TDrawLog WholeTexts(const TDrawLog& log, bool setupOnly = false) {
  TDrawLog whole;
  for (TDrawOp op : log) {
    if (setupOnly && op.Kind == TDrawOp::TextColorOp) break;
    op.BackgroundMode = TRANSPARENT;
    whole.push_back(op);
  }
  return whole;
}

std::vector<TTextAt> TextsAtY(const TDrawLog& log, int y) {
  std::vector<TTextAt> row;
  for (const TTextAt& t : TextsAt(log))
    if (t.Y == y) row.push_back(t);
  return row;
}

class TranslatedAutoTest : public CalcTest {
 protected:
  void CalculateTo(TQuantityKind target) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(511 + target));
    window.Calculate();
  }

  // The value stored from text typed into the Enter Value dialog for a mass.
  float EnteredMass(const std::string& text) {
    Type(text);
    window.NewMass();
    return window.Mass;
  }
};

TEST_F(TranslatedAutoTest, TheStartScreenWorksTheMassOutInTheLanguage) {
  TTestCatalogue german(German());
  Choose(H2);
  // The working's sum is data: only its decimal points follow the language.
  EXPECT_EQ(Texts(PaintLog()),
            (std::vector<std::string>{"Stoff: ", "H", "2", "Molare Masse = 2(1,008) = 2,016 g/mol",
                                      "Click on new mass, moles, molecules, volume or random value."}));
}

TEST_F(TranslatedAutoTest, ChartAndSetupShowTranslatedTextsWithDecimalCommas) {
  TTestCatalogue german(German());
  Choose(H2);
  Type("16,9");
  window.NewMass();
  PaintLog();
  CalculateTo(KindMoles);
  ASSERT_EQ(services.WindowSurfaces.size(), 1u);
  const TDrawLog& drawn = *services.WindowSurfaces.back();
  // The setup, 16.9 g of hydrogen over 1 times 1 mol over 2.02 g, then the chart.
  const std::vector<std::string> setup{"    1", "16,9", " g ", "H", "2", " X  ", " 1 mol ", "2,02  g",
                                       " = ",   "8,38", " mol ", "H", "2"};
  const std::vector<std::string> texts = Texts(drawn);
  ASSERT_GT(texts.size(), setup.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(setup.size())), setup);
  EXPECT_NE(FindText(drawn, "Klicken Sie auf Berechnen."), nullptr);
  EXPECT_NE(FindText(drawn, "Molare Masse: "), nullptr);
  EXPECT_NE(FindText(drawn, "2,02"), nullptr);

  std::vector<std::string> labels, values;
  for (const TTextAt& t : TextsAtY(drawn, ChartLabelY)) labels.push_back(t.Text);
  for (const TTextAt& t : TextsAtY(drawn, ChartValueY)) values.push_back(t.Text);
  // Untranslated texts stay English.
  EXPECT_EQ(labels, (std::vector<std::string>{"Masse (g):     ", "Stoffmenge:    ", "Moleküle:           ",
                                              "Volume(l) :"}));
  EXPECT_EQ(values, (std::vector<std::string>{"16,9", "8,38"}));
}

TEST_F(TranslatedAutoTest, ASmallValueShowsItsDecimalComma) {
  TTestCatalogue german(German());
  Choose(H2O);
  window.Moles = 0.938f;
  window.CalcPending = true;
  // Its column follows the translated heading, as wide as its blanks make it.
  EXPECT_EQ(TextsAtY(PaintLog(), ChartValueY),
            (std::vector<TTextAt>{{"0,938", ChartX + Width("Masse (g):     ", Large), ChartValueY, Large}}));
}

TEST_F(TranslatedAutoTest, APatternPutsItsPlacesInTheTranslationsOrder) {
  TTestCatalogue german(German());
  Choose(H2O);
  Type("1e20");
  services.DialogAnswers.push_back(TDialogAnswer::PressCancel());
  window.NewMass();
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0].Text, "Höchstens 1e+14 und mindestens 1e-24 !!");
  EXPECT_EQ(services.Messages[0].Caption, "Warnung");
  EXPECT_EQ(window.Mass, 0.0f);
}

TEST_F(TranslatedAutoTest, TheSetupIsSpokenInTheLanguage) {
  TTestCatalogue german(German());
  Choose(H2O);
  Type("2");
  window.NewMoles();
  PaintLog();
  CalculateTo(KindParticles);
  const std::string spoken =
      "2 mol H 2 O mal 6,020 mal 10 hoch 23 Moleküle pro 1 mol ergibt 1,2 mal 10 hoch 24 Moleküle H 2 O";
  ASSERT_FALSE(window.DrawnSetups.empty());
  EXPECT_EQ(window.DrawnSetups.back(), spoken);
  EXPECT_EQ(window.GetAnnouncement(), "Der Ansatz: " + spoken + ".");
  std::vector<std::string> names;
  for (const TAccessibleItem& item : window.GetAccessibleItems()) names.push_back(item.Name);
  EXPECT_NE(std::find(names.begin(), names.end(), "Moleküle: 1,2 mal 10 hoch 24"), names.end());
}

// A float's bits, so that equal means the same value to the last bit.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST_F(TranslatedAutoTest, TheEntryReadsADecimalCommaAsEnglishReadsThePoint) {
  const struct {
    const char* English;
    const char* German;
  } cases[] = {{"1.5", "1,5"}, {"0.000123", "0,000123"}, {"6.022e13", "6,022e13"}, {"12.345", "12,345"}};
  Choose(H2O);
  for (const auto& c : cases) {
    const float english = EnteredMass(c.English);
    TTestCatalogue german(German());
    // The same bits as English stores, from the comma and from the point.
    EXPECT_EQ(Bits(EnteredMass(c.German)), Bits(english)) << c.German;
    EXPECT_EQ(Bits(EnteredMass(c.English)), Bits(english)) << c.English;
  }
  EXPECT_TRUE(services.Messages.empty());
  // English reads the number before a comma, as it always has.
  EXPECT_EQ(EnteredMass("1,5"), 1.0f);
}

// Headings without the English blanks, far longer than the English ones or
// shorter than the widest values their columns hold: each column starts a
// gap after the wider of its heading and values, and the chart stays on the
// client. (A letter reaching below the line, over a value's raised exponent,
// would touch it: the translators are told to keep them out of that place.)
TEST_F(TranslatedAutoTest, HeadingsAndValuesOfAnyWidthKeepTheColumnsApart) {
  const std::vector<std::vector<std::string>> headingSets = {
      {"Masse in Gramm:", "Anzahl der Mol:", "Anzahl der Moleküle:", "Volumen in Litern:"},
      {"Masse:", "Mol:", "Teilchen:", "Volumen:"},
  };
  const char* const english[] = {"Mass(g) :     ", "Moles:         ", "Molecules:          ", "Volume(l) :"};
  for (const std::vector<std::string>& headings : headingSets) {
    TEntries entries = German();
    std::erase_if(entries, [&](const TTestCatalogue::TEntry& e) { return std::count(std::begin(english), std::end(english), e.Key) != 0; });
    for (size_t k = 0; k < headings.size(); ++k) entries.push_back({english[k], {headings[k]}});
    TTestCatalogue german(std::move(entries));
    Choose(CO2);
    window.Mass = 8.88e-26f;
    window.Moles = 8.88e-27f;
    window.Particles = 8.88e35f;
    window.Volume = 8.88e-26f;
    window.CalcPending = true;
    const TDrawLog log = PaintLog();
    EXPECT_TRUE(TextsApartAndInside(WholeTexts(log), Page)) << headings[0];
    const std::vector<TTextAt> labels = TextsAtY(log, ChartLabelY);
    const std::vector<TTextAt> mantissas = TextsAtY(log, ChartValueY);
    ASSERT_EQ(labels.size(), 4u);
    ASSERT_EQ(mantissas.size(), 4u);
    for (size_t k = 0; k < labels.size(); ++k) {
      // Each value stands under its label, a gap after the heading before.
      EXPECT_EQ(mantissas[k].X, labels[k].X) << labels[k].Text;
      if (k > 0) {
        EXPECT_GT(labels[k].X, labels[k - 1].X + Width(labels[k - 1].Text, Large)) << labels[k].Text;
      }
    }
  }
}

// A side of a fraction drawn under the other, which does not move the row
// on, made the wider by its translation: what follows makes room for it.
TEST_F(TranslatedAutoTest, ALongerLowerSideOfAFractionPushesTheRowOn) {
  TEntries entries = German();
  entries.push_back({" 1 mol ", {" 1 Mol Kohlendioxid "}});
  entries.push_back({" g ", {" Gramm Kohlendioxid "}});
  TTestCatalogue german(std::move(entries));
  const struct {
    TQuantityKind Given;
    TQuantityKind Target;
  } setups[] = {{KindVolume, KindMoles}, {KindParticles, KindMass}, {KindMoles, KindMass}};
  for (const auto& s : setups) {
    Choose(CO2);
    window.Mass = window.Moles = window.Particles = window.Volume = 0;
    QuantityOf(window, s.Given) = 2;
    window.CalcPending = true;
    services.WindowSurfaces.clear();
    CalculateTo(s.Target);
    ASSERT_EQ(services.WindowSurfaces.size(), 1u);
    EXPECT_TRUE(TextsApartAndInside(WholeTexts(*services.WindowSurfaces.back(), true), Page))
        << s.Given << " to " << s.Target;
  }
}

}  // namespace
}  // namespace calc_test
