#include "platform/qt/QtBitmapVariants.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/Resources.h"
#include "platform/qt/BitmapImage.h"

namespace {

constexpr int LargestDrawnScale = 4;
// A screen's ratio can come out a hair above a whole number (2.0000001);
// it still gets the picture drawn for that number, unscaled.
constexpr qreal ScaleTolerance = 1e-6;
// Fitting the window asks for a new scale at every resize, so the scaled
// pictures are dropped once there are this many; the decoded ones are few
// (a fixed set of files) and stay.
constexpr std::size_t MaxScaledPictures = 256;

int DrawnScaleFor(qreal deviceScale) {
  int scale = static_cast<int>(std::ceil(deviceScale - ScaleTolerance));
  return std::clamp(scale, 1, LargestDrawnScale);
}

QString ResourcePath(const std::string& name, int drawnScale, bool highContrast) {
  QString path = QStringLiteral(":/bitmaps/") + QString::fromStdString(name);
  if (highContrast) path += QStringLiteral("-hc");
  if (drawnScale > 1) path += QStringLiteral("@%1x").arg(drawnScale);
  return path + QStringLiteral(".png");
}

// The 1x picture in the specified colours is the one the program's bitmaps
// hold: it is decoded once, for both.
const QImage& Drawn(const std::string& name, int drawnScale, bool highContrast) {
  static std::map<std::tuple<std::string, int, bool>, QImage> decoded;
  auto key = std::make_tuple(name, drawnScale, highContrast);
  if (auto found = decoded.find(key); found != decoded.end()) return found->second;
  QImage image;
  if (drawnScale == 1 && !highContrast) {
    image = LoadBitmapResource(name).Image->Image;
  } else {
    QString path = ResourcePath(name, drawnScale, highContrast);
    image.load(path);
    if (image.isNull()) throw std::runtime_error("bitmap resource not found: " + path.toStdString());
  }
  return decoded.emplace(std::move(key), std::move(image)).first->second;
}

QImage Scaled(const std::string& name, qreal deviceScale, bool highContrast) {
  int drawnScale = DrawnScaleFor(deviceScale);
  QImage image = Drawn(name, drawnScale, highContrast);
  if (std::abs(deviceScale - drawnScale) > ScaleTolerance) {
    QSize size(qRound(image.width() / drawnScale * deviceScale), qRound(image.height() / drawnScale * deviceScale));
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(deviceScale);
  return image;
}

}  // namespace

QImage BitmapVariant(const std::string& name, qreal deviceScale, bool highContrast) {
  if (!(deviceScale > 0) || !std::isfinite(deviceScale)) {
    throw std::invalid_argument("device scale must be a positive number");
  }
  static std::map<std::tuple<std::string, qreal, bool>, QImage> scaled;
  auto key = std::make_tuple(name, deviceScale, highContrast);
  if (auto found = scaled.find(key); found != scaled.end()) return found->second;
  if (scaled.size() >= MaxScaledPictures) scaled.clear();
  return scaled.emplace(std::move(key), Scaled(name, deviceScale, highContrast)).first->second;
}
