#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Catalogs.h"
#include "platform/HelpFiles.h"
#include "platform/Resources.h"
#include "platform/Translation.h"
#include "tests/support/TestCatalogue.h"

namespace {

// The help files the program asks for, and their English pages.
const struct {
  const char* File;
  const char* Page;
} Files[] = {{"STOIKON.HLP", "help/stoikon.html"}, {"winhelp.hlp", "help/winhelp.html"}};

class HelpPageTest : public testing::Test {
 protected:
  void TearDown() override { UseCatalogue(nullptr); }
};

TEST_F(HelpPageTest, EnglishHasTheEnglishPages) {
  for (const auto& file : Files) EXPECT_STREQ(HelpPageOf(file.File), file.Page) << file.File;
}

// Each catalogue's language has its pages, built from the English ones, and
// each page names its language for the browser and a screen reader.
TEST_F(HelpPageTest, EachLanguageOfTheCataloguesHasItsOwnPages) {
  ASSERT_GT(CatalogCount, 0u);
  for (std::size_t i = 0; i < CatalogCount; ++i) {
    std::string language = Catalogs[i].Language;
    ASSERT_TRUE(UseLanguage(language));
    std::string tag = language;
    if (std::size_t underscore = tag.find('_'); underscore != std::string::npos) tag[underscore] = '-';
    for (const auto& file : Files) {
      SCOPED_TRACE(language + " " + file.File);
      const char* page = HelpPageOf(file.File);
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(std::string(page), "help/" + language + std::string(file.Page).substr(4));
      std::optional<std::string_view> bytes = FindResourceFile(page);
      ASSERT_TRUE(bytes.has_value());
      EXPECT_NE(bytes->find("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" + tag + "\">"), std::string_view::npos);
    }
  }
}

TEST_F(HelpPageTest, ALanguageWithoutPagesHasTheEnglishOnes) {
  TTestCatalogue catalogue({TTestCatalogue::TEntry{"Stoikon Help", {"Stoikon-Hilfe"}}});
  for (const auto& file : Files) EXPECT_STREQ(HelpPageOf(file.File), file.Page) << file.File;
}

TEST_F(HelpPageTest, AFileTheProgramHasNotHasNoPageInAnyLanguage) {
  for (const char* language : {"en", "de"}) {
    UseLanguage(language);
    for (const char* file : {"OTHER.HLP", "", "STOIKON", "help/stoikon.html", "stoikon.html"})
      EXPECT_EQ(HelpPageOf(file), nullptr) << language << " " << file;
  }
}

}  // namespace
