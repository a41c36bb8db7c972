#include <gtest/gtest.h>

#include <map>

#include "platform/LanguageChoice.h"
#include "platform/LocalNumbers.h"
#include "platform/Translation.h"
#include "tests/support/TestCatalogue.h"

namespace {

TEST(FilledTest, PutsEachValueAtItsNumberedPlace) {
  const struct {
    const char* Pattern;
    const char* Expected;
  } cases[] = {
      {"How many {1} are there in {2} ?", "How many grams are there in 1.5 mol ?"},
      {"{2} in {1}", "1.5 mol in grams"},  // a translation's own order
      {"{1}{1}", "gramsgrams"},
      {"{3} {0} {x} {1", "{3} {0} {x} {1"},  // braces that name no value stay
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Filled(c.Pattern, {"grams", "1.5 mol"}), c.Expected) << c.Pattern;
}

TEST(PatternPiecesTest, SplitsAPatternIntoTextAndPlaces) {
  const auto pieces = PatternPieces("How many {1}are there in {2}{3}of {4} ?");
  const std::vector<std::pair<std::string, int>> expected = {
      {"How many ", 0}, {"{1}", 1}, {"are there in ", 0}, {"{2}", 2}, {"{3}", 3}, {"of ", 0}, {"{4}", 4}, {" ?", 0}};
  ASSERT_EQ(pieces.size(), expected.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].Text, expected[i].first);
    EXPECT_EQ(pieces[i].Place, expected[i].second);
  }
  // Braces that name no place are text.
  const auto text = PatternPieces("{0} {x} {1");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].Place, 0);
}

TEST(TranslatedTest, EnglishIsTheTextItself) {
  UseCatalogue(nullptr);
  const char* text = "Mass(g) :     ";
  // The very same characters, so English draws what it always drew.
  EXPECT_EQ(Translated(text), text);
  EXPECT_EQ(TranslatedIn("decimal separator", "."), std::string("."));
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 1), "{1} time");
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 0), "{1} times");
  EXPECT_STREQ(CurrentLanguage(), "en");
}

TEST(TranslatedTest, TakesTheCatalogueEntryByTextContextAndCount) {
  TTestCatalogue german({{"Mass", {"Masse"}},
                         {TTestCatalogue::InContext("chart", "Mass"), {"Masse (g)"}},
                         {"{1} time", {"{1} Mal", "{1} Male"}}});
  EXPECT_STREQ(Translated("Mass"), "Masse");
  EXPECT_STREQ(TranslatedIn("chart", "Mass"), "Masse (g)");
  EXPECT_STREQ(TranslatedIn("menu", "Mass"), "Mass");
  EXPECT_STREQ(Translated("Moles"), "Moles");  // no entry: English
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 1), "{1} Mal");
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 2), "{1} Male");
  EXPECT_STREQ(TranslatedPlural("{1} day", "{1} days", 2), "{1} days");
}

TEST(TranslatedTest, PluralFollowsTheLanguagesRule) {
  // French takes the singular for 0 and 1.
  TTestCatalogue french({{"{1} time", {"{1} fois (1)", "{1} fois"}}}, [](unsigned long n) { return int(n > 1); });
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 0), "{1} fois (1)");
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 1), "{1} fois (1)");
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 2), "{1} fois");
}

TEST(TranslatedTest, APluralRuleOutOfRangeTakesTheFirstForm) {
  TTestCatalogue broken({{"{1} time", {"one", "many"}}}, [](unsigned long) { return 7; });
  EXPECT_STREQ(TranslatedPlural("{1} time", "{1} times", 3), "one");
}

TEST(CatalogueLanguageTest, FindsTheCatalogueForEachWayOfWritingTheCode) {
  const struct {
    const char* Code;
    const char* Language;
  } cases[] = {
      {"de", "de"},       {"de_DE.UTF-8", "de"}, {"de-AT", "de"},    {"DE_de", "de"},   {"fr_CA@euro", "fr"},
      {"es_MX", "es"},    {"pt_BR", "pt_BR"},    {"pt-br", "pt_BR"}, {"pt", "pt_BR"},   {"pt_PT.UTF-8", "pt_BR"},
      {"en_US", "en"},    {"xx", "en"},          {"", "en"},         {"C.UTF-8", "en"}, {"../../de", "en"},
  };
  for (const auto& c : cases) EXPECT_EQ(CatalogueLanguageFor(c.Code), c.Language) << c.Code;
}

TEST(CatalogueLanguageTest, UseLanguageSaysWhetherACatalogueServesIt) {
  EXPECT_TRUE(UseLanguage("fr_FR.UTF-8"));
  EXPECT_STREQ(CurrentLanguage(), "fr");
  EXPECT_FALSE(UseLanguage("xx"));
  EXPECT_STREQ(CurrentLanguage(), "en");
}

TEST(DesktopLanguagesTest, ReadsLanguageThenTheFirstLocaleVariableSet) {
  const struct {
    std::map<std::string, std::string> Variables;
    std::vector<std::string> Expected;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANGUAGE", "fr:de::es"}, {"LANG", "C"}}, {"fr", "de", "es", "C"}},
      {{{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, {"es_ES"}},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, {"fr_FR"}},
  };
  for (const auto& c : cases) {
    auto variable = [&](const char* name) -> const char* {
      auto found = c.Variables.find(name);
      return found == c.Variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DesktopLanguages(variable), c.Expected);
  }
}

TEST(ChosenLanguageTest, TakesTheFirstCodeThatIsEnglishOrHasACatalogue) {
  const struct {
    std::optional<std::string> CommandLine;
    std::vector<std::string> Preferred;
    const char* Expected;
  } cases[] = {
      {{}, {}, "en"},
      {{}, {"de_DE.UTF-8"}, "de"},
      {{}, {"xx", "sv", "pt"}, "pt_BR"},   // the first with a catalogue
      {{}, {"en_GB", "de"}, "en"},         // English asked for first
      {{}, {"C"}, "en"},
      {"fr", {"de"}, "fr"},                // the command line goes first
      {"xx", {"de"}, "de"},                // an unknown code is passed over
      {"en", {"de"}, "en"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChosenLanguage(c.CommandLine, c.Preferred), c.Expected);
}

TEST(LocalDecimalsTest, WritesADecimalCommaBetweenDigitsOnly) {
  TTestCatalogue german({TTestCatalogue::DecimalComma()});
  const struct {
    const char* Text;
    const char* Local;
  } cases[] = {
      {"1.25 x 10", "1,25 x 10"},
      {"2(1.008) + 16.00 = 18.02 g/mol", "2(1,008) + 16,00 = 18,02 g/mol"},
      {"Find the gram formula mass.", "Find the gram formula mass."},
      {"New Vol.", "New Vol."},
      {"6.020E+23", "6,020E+23"},
      {"3.", "3."},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalDecimals(c.Text), c.Local) << c.Text;
}

TEST(LocalDecimalsTest, ReadsTheLanguagesSeparatorAsAPoint) {
  {
    TTestCatalogue german({TTestCatalogue::DecimalComma()});
    EXPECT_EQ(ReadableDecimals("1,5"), "1.5");
    EXPECT_EQ(ReadableDecimals("1.5"), "1.5");
    EXPECT_EQ(ReadableDecimals("1,25e-5"), "1.25e-5");
  }
  // English reads what it always read: the comma stays, and is refused later.
  EXPECT_EQ(ReadableDecimals("1,5"), "1,5");
  EXPECT_EQ(LocalDecimals("1.5"), "1.5");
}

}  // namespace
