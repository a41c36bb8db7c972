#include "platform/qt/QtFontMatch.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <vector>

#include "platform/Font.h"

namespace {

// Faces known by their old names, each with families of its metrics, best
// first. fontconfig's own aliases are not used: they may pick a face of
// other widths. The system font is the face the dialog templates were laid
// out for: wider faces overrun their controls.
const std::vector<QString> HelveticaLike{"Liberation Sans", "Arimo", "Helvetica", "Arial"};
const std::map<std::string, std::vector<QString>> FaceFamilies{
    {"HELVE", HelveticaLike},
    {"System", HelveticaLike},
};

QString FamilyFor(const std::string& face) {
  std::vector<QString> candidates;
  auto known = FaceFamilies.find(face);
  if (known != FaceFamilies.end()) candidates = known->second;
  else if (!face.empty()) candidates.push_back(QString::fromStdString(face));
  for (const QString& family : candidates) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

int CellHeight(const QFont& font) {
  QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The smallest pixel size whose cell is height high; when no size gives it
// exactly, the largest whose cell is lower.
int PixelSizeForCell(QFont font, int height) {
  int best = 1;
  for (int size = 1; size <= 2 * height; ++size) {
    font.setPixelSize(size);
    int cell = CellHeight(font);
    if (cell == height) return size;
    if (cell > height) break;
    best = size;
  }
  return best;
}

QFont MatchFont(const TFont& logical) {
  QFont font = QApplication::font();
  font.setFamily(FamilyFor(logical.FaceName()));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(logical.Weight() == 0 ? 400 : logical.Weight(), 1, 1000)));
  font.setItalic(logical.Italic());
  if (logical.Points() > 0) font.setPointSize(logical.Points());
  else if (logical.Height() > 0) font.setPixelSize(PixelSizeForCell(font, logical.Height()));
  else if (logical.Height() < 0) font.setPixelSize(-logical.Height());
  return font;
}

}  // namespace

TQtFonts::TQtFonts() {
  // Zoomed text is drawn from glyphs larger than Qt keeps by default, which
  // it would fill as outlines anew at every repaint: kept, a repaint at 400 %
  // costs what one at 100 % does. Qt reads this before it draws its first
  // text; a user's own setting stands.
  if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")) qputenv("QT_MAX_CACHED_GLYPH_SIZE", "512");
}

const QFont& TQtFonts::FontFor(const TFont& font) {
  if (font.IsSurfaceDefault()) {
    if (!SurfaceFont) SurfaceFont = QApplication::font();
    return *SurfaceFont;
  }
  TKey key{font.FaceName(), font.Height(), font.Weight(), font.Italic(), font.Points()};
  auto found = Matched.find(key);
  if (found == Matched.end()) found = Matched.emplace(key, MatchFont(font)).first;
  return found->second;
}
