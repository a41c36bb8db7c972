#pragma once

// Private to the platform: the real face behind a logical font.

#include <QFont>

class TFont;

// The Qt font that draws font. A positive height is the cell height (ascent
// plus descent) in pixels; a negative one the character height; zero the
// default size. The result is cached: paint paths ask for it often.
const QFont& QtFontFor(const TFont& font);
