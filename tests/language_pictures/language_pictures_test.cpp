#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <ostream>
#include <string>

#include "platform/Bitmap.h"
#include "platform/BitmapVariants.h"
#include "platform/Catalogs.h"
#include "platform/Translation.h"
#include "platform/qt/QtBitmapImage.h"
#include "platform/qt/QtBitmapVariants.h"

// This program's pictures are the glyph 801 and a German 801 that is a copy
// of 803 (see CMakeLists.txt).
namespace {

// The source tree's file of a variant, the one this program's picture is a copy of.
QImage SourceFile(const std::string& name, int drawnScale, bool highContrast) {
  QString path = QString(STOIKON_RESOURCE_DIR "/bitmaps/%1.png")
                     .arg(QString::fromStdString(BitmapVariantName(name, drawnScale, highContrast)));
  QImage image(path);
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

struct TLanguageCase {
  const char* Language;
  const char* Name;  // what LocalBitmapName gives for 801
  const char* Drawn;  // the source file of the picture shown
};

void PrintTo(const TLanguageCase& c, std::ostream* out) { *out << c.Language; }

class LanguagePictureTest : public testing::TestWithParam<TLanguageCase> {
 protected:
  void SetUp() override { UseLanguage(GetParam().Language); }
  void TearDown() override { UseCatalogue(nullptr); }
};

TEST_P(LanguagePictureTest, ABitmapIsLoadedInTheLanguageWhereItHasAPictureOfItsOwn) {
  const TLanguageCase c = GetParam();
  ASSERT_STREQ(CurrentLanguage(), c.Language);
  EXPECT_EQ(LocalBitmapName("801"), c.Name);
  TBitmap glyph(801);
  EXPECT_EQ(glyph.Name(), "801");
  EXPECT_TRUE(Argb(ToQImage(glyph.Image())) == SourceFile(c.Drawn, 1, false));
}

TEST_P(LanguagePictureTest, EverySizeAndPaletteIsTheLanguages) {
  const TLanguageCase c = GetParam();
  for (int scale = 1; scale <= LargestDrawnScale; ++scale) {
    for (bool highContrast : {false, true}) {
      SCOPED_TRACE(std::to_string(scale) + (highContrast ? " high contrast" : ""));
      EXPECT_TRUE(Argb(BitmapVariant("801", scale, highContrast)) == SourceFile(c.Drawn, scale, highContrast));
    }
  }
}

// Spanish has a catalogue and no pictures of its own.
INSTANTIATE_TEST_SUITE_P(Languages, LanguagePictureTest,
                         testing::Values(TLanguageCase{"de", "de/801", "803"}, TLanguageCase{"es", "801", "801"},
                                         TLanguageCase{"en", "801", "801"}),
                         [](const testing::TestParamInfo<TLanguageCase>& info) {
                           return std::string(info.param.Language);
                         });

// The pictures already shown are kept; a change of language still shows the new language's.
TEST(LanguagePictureSwitchTest, KeptPicturesFollowTheLanguage) {
  const QImage english = Argb(BitmapVariant("801", 1.5, true));
  UseLanguage("de");
  const QImage german = Argb(BitmapVariant("801", 1.5, true));
  UseCatalogue(nullptr);
  EXPECT_TRUE(Argb(BitmapVariant("801", 1.5, true)) == english);
  EXPECT_FALSE(german == english);
  QImage expected = SourceFile("803", 2, true);
  EXPECT_TRUE(german == Argb(expected.scaled(german.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace
