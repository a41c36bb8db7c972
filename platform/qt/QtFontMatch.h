#pragma once

// Private to the Qt side: the real face behind a logical font.

#include <QFont>
#include <map>
#include <optional>
#include <string>
#include <tuple>

class TFont;

// The Qt fonts that draw the program's logical fonts. A positive height is
// the cell height (ascent plus descent) in pixels; a negative one the
// character height; zero the default size. Matches are kept: paint paths
// ask for them often. The services object owns the one set, so its fonts
// go before the Qt application does.
class TQtFonts {
 public:
  TQtFonts();
  const QFont& FontFor(const TFont& font);

 private:
  using TKey = std::tuple<std::string, int, int, bool, int>;
  std::map<TKey, QFont> Matched;
  std::optional<QFont> SurfaceFont;
};
