#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/qt/QtBitmapImage.h"
#include "platform/qt/QtBitmapVariants.h"

namespace {

const std::vector<std::string> Tiles = {"HBIT", "HEBIT", "CBIT", "OBIT", "NABIT", "CLBIT", "SBIT", "CABIT", "NBIT"};
const std::vector<std::string> ControlBarGlyphs = {"801", "802", "803", "804", "805"};
const std::vector<std::string> DialogGlyphs = {"20", "24"};

std::vector<std::string> AllPictures() {
  std::vector<std::string> all = Tiles;
  all.insert(all.end(), ControlBarGlyphs.begin(), ControlBarGlyphs.end());
  all.insert(all.end(), DialogGlyphs.begin(), DialogGlyphs.end());
  return all;
}

QSize LogicalSize(const std::string& name) {
  TBitmap bitmap(name.c_str());
  return QSize(bitmap.Width(), bitmap.Height());
}

// The file a variant is drawn in, as the artwork script names it, read by
// Qt's own PNG reader.
QImage DrawnFile(const std::string& name, int drawnScale, bool highContrast) {
  QString path = QString(STOIKON_RESOURCE_DIR "/bitmaps/%1%2")
                     .arg(QString::fromStdString(name), highContrast ? "-hc" : "");
  if (drawnScale > 1) path += QString("@%1x").arg(drawnScale);
  path += ".png";
  QImage image(path);
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  return image;
}

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

struct TScaleCase {
  qreal DeviceScale;
  int DrawnScale;  // the drawn size the picture is taken from
};

class BitmapVariantScaleTest : public testing::TestWithParam<TScaleCase> {};

TEST_P(BitmapVariantScaleTest, TakesTheNearestDrawnSizeAtOrAboveAndScalesItToTheDevice) {
  const TScaleCase c = GetParam();
  for (const std::string& name : AllPictures()) {
    for (bool highContrast : {false, true}) {
      SCOPED_TRACE(name + (highContrast ? " high contrast" : ""));
      QSize logical = LogicalSize(name);
      QImage drawn = DrawnFile(name, c.DrawnScale, highContrast);
      ASSERT_EQ(drawn.size(), logical * c.DrawnScale);

      QImage variant = BitmapVariant(name, c.DeviceScale, highContrast);
      QSize device(qRound(logical.width() * c.DeviceScale), qRound(logical.height() * c.DeviceScale));
      EXPECT_EQ(variant.size(), device);
      EXPECT_EQ(variant.devicePixelRatio(), c.DeviceScale);
      QImage expected = drawn.size() == device ? drawn : drawn.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      EXPECT_TRUE(Argb(variant) == Argb(expected));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, BitmapVariantScaleTest,
                         testing::Values(TScaleCase{1, 1}, TScaleCase{1.1, 2}, TScaleCase{1.25, 2}, TScaleCase{1.5, 2},
                                         TScaleCase{1.75, 2}, TScaleCase{2, 2}, TScaleCase{2.5, 3}, TScaleCase{3, 3},
                                         TScaleCase{4, 4}, TScaleCase{5, 4}),
                         [](const testing::TestParamInfo<TScaleCase>& info) {
                           QString scale = QString::number(info.param.DeviceScale).replace('.', '_');
                           return QString("Scale%1From%2x").arg(scale).arg(info.param.DrawnScale).toStdString();
                         });

TEST(BitmapVariantTest, OneTimesNormalIsTheProgramsOwnPicture) {
  for (const std::string& name : AllPictures()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(BitmapVariant(name, 1, false) == ToQImage(TBitmap(name.c_str()).Image()));
  }
}

// Tiles and control-bar glyphs are frames and pixel-font letters, which at
// twice the size are drawn as two by two blocks: a 1x picture that is
// missing, another one, in other colours or upside down shows against 2x.
TEST(BitmapVariantTest, OneTimesTilesAndControlBarGlyphsAreTheTwoTimesOnesHalved) {
  std::vector<std::string> blocky = Tiles;
  blocky.insert(blocky.end(), ControlBarGlyphs.begin(), ControlBarGlyphs.end());
  for (const std::string& name : blocky) {
    for (bool highContrast : {false, true}) {
      SCOPED_TRACE(name + (highContrast ? " high contrast" : ""));
      QImage single = Argb(BitmapVariant(name, 1, highContrast));
      QImage twice = Argb(DrawnFile(name, 2, highContrast));
      ASSERT_EQ(twice.size(), single.size() * 2);
      for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
          ASSERT_EQ(twice.pixel(x, y), single.pixel(x / 2, y / 2)) << x << "," << y;
        }
      }
    }
  }
}

TEST(BitmapVariantTest, HighContrastTilesDifferFromTheNormalOnesAtEveryScale) {
  for (const std::string& name : Tiles) {
    for (qreal scale : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0}) {
      SCOPED_TRACE(name + " at " + std::to_string(scale));
      EXPECT_FALSE(Argb(BitmapVariant(name, scale, true)) == Argb(BitmapVariant(name, scale, false)));
    }
  }
}

// High contrast changes colours only: each colour of the normal picture
// becomes one colour everywhere, and no two become the same.
TEST(BitmapVariantTest, HighContrastIsTheSameDrawingRecoloured) {
  for (const std::string& name : AllPictures()) {
    for (int scale = 1; scale <= 4; ++scale) {
      SCOPED_TRACE(name + " at " + std::to_string(scale));
      QImage normal = Argb(BitmapVariant(name, scale, false));
      QImage contrast = Argb(BitmapVariant(name, scale, true));
      ASSERT_EQ(normal.size(), contrast.size());
      std::map<QRgb, QRgb> recolour, original;
      for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
          QRgb from = normal.pixel(x, y), to = contrast.pixel(x, y);
          ASSERT_EQ(recolour.try_emplace(from, to).first->second, to) << x << "," << y;
          ASSERT_EQ(original.try_emplace(to, from).first->second, from) << x << "," << y;
        }
      }
    }
  }
}

double Luminance(QRgb colour) {
  auto linear = [](int channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Within a part of a picture that holds one ink on one paper: the paper is
// the commonest colour, the ink the next.
struct TInkOnPaper {
  QRgb Paper = 0;
  QRgb Ink = 0;
  int InkPixels = 0;
};

TInkOnPaper CountInk(const QImage& image, QRect part) {
  std::map<QRgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) ++counts[image.pixel(x, y)];
  }
  std::vector<std::pair<int, QRgb>> byCount;
  for (auto [colour, count] : counts) byCount.emplace_back(count, colour);
  std::sort(byCount.rbegin(), byCount.rend());
  TInkOnPaper found;
  found.Paper = byCount[0].second;
  if (byCount.size() > 1) {
    found.Ink = byCount[1].second;
    found.InkPixels = byCount[1].first;
  }
  return found;
}

struct TInkPart {
  std::string Picture;
  QRect Logical;  // inside the frame or border
  const char* What;
};

std::vector<TInkPart> InkParts() {
  std::vector<TInkPart> parts;
  for (const std::string& tile : Tiles) {
    parts.push_back({tile, QRect(2, 2, 60, 18), "atomic number"});
    parts.push_back({tile, QRect(2, 46, 60, 16), "atomic mass"});
  }
  for (const std::string& glyph : ControlBarGlyphs) parts.push_back({glyph, QRect(1, 1, 30, 30), "words"});
  for (const std::string& glyph : DialogGlyphs) parts.push_back({glyph, QRect(0, 0, 20, 20), "mark"});
  return parts;
}

QRect Times(QRect logical, int scale) {
  return QRect(logical.topLeft() * scale, logical.size() * scale);
}

TEST(BitmapVariantTest, HighContrastInkReachesSevenToOneOnItsPaperAndKeepsItsHue) {
  for (const TInkPart& part : InkParts()) {
    for (int scale = 1; scale <= 4; ++scale) {
      SCOPED_TRACE(part.Picture + " " + part.What + " at " + std::to_string(scale));
      QRect rect = Times(part.Logical, scale);
      TInkOnPaper contrast = CountInk(Argb(BitmapVariant(part.Picture, scale, true)), rect);
      TInkOnPaper normal = CountInk(Argb(BitmapVariant(part.Picture, scale, false)), rect);
      ASSERT_GT(contrast.InkPixels, 0);
      ASSERT_GT(normal.InkPixels, 0);
      EXPECT_GE(ContrastRatio(contrast.Ink, contrast.Paper), 7.0)
          << QColor(contrast.Ink).name().toStdString() << " on " << QColor(contrast.Paper).name().toStdString();
      int turn = std::abs(QColor(contrast.Ink).hue() - QColor(normal.Ink).hue()) % 360;
      EXPECT_LE(std::min(turn, 360 - turn), 10) << QColor(normal.Ink).name().toStdString() << " became "
                                                << QColor(contrast.Ink).name().toStdString();
    }
  }
}

TEST(BitmapVariantTest, TilePaperStaysWhiteInHighContrast) {
  for (const std::string& tile : Tiles) {
    SCOPED_TRACE(tile);
    EXPECT_EQ(CountInk(Argb(BitmapVariant(tile, 1, true)), QRect(2, 2, 60, 60)).Paper, qRgb(255, 255, 255));
  }
}

TEST(BitmapVariantTest, RefusesAMissingPictureAndAScaleThatIsNotPositive) {
  EXPECT_THROW(BitmapVariant("NOBIT", 2, false), std::runtime_error);
  EXPECT_THROW(BitmapVariant("Bitmap_1", 2, false), std::runtime_error);  // drawn at one size only
  for (qreal scale : {0.0, -1.0, std::numeric_limits<qreal>::quiet_NaN(), std::numeric_limits<qreal>::infinity()}) {
    EXPECT_THROW(BitmapVariant("HBIT", scale, false), std::invalid_argument) << scale;
  }
}

// Resizing a fitted window asks for many scales in turn; the pictures kept
// for earlier ones may go, but every answer stays right.
TEST(BitmapVariantTest, ManyScalesInTurnEachGetTheirOwnSize) {
  QImage first = BitmapVariant("CBIT", 1.3, true);
  for (int step = 0; step < 600; ++step) {
    qreal scale = 1.0 + step / 200.0;
    QImage variant = BitmapVariant("OBIT", scale, step % 2 == 0);
    ASSERT_EQ(variant.width(), qRound(64 * scale)) << scale;
    ASSERT_EQ(variant.devicePixelRatio(), scale);
  }
  EXPECT_TRUE(Argb(BitmapVariant("CBIT", 1.3, true)) == Argb(first));
  EXPECT_EQ(BitmapVariant("CBIT", 1.3, true).devicePixelRatio(), 1.3);
}

}  // namespace
