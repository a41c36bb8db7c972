#pragma once

// A dialog's template laid out for the texts of the language in use. The
// templates were laid out for their English texts: a control whose text is
// the template's own keeps its box exactly, and so a dialog in English
// stands exactly where its template puts it. A translated text takes the
// width it needs in the front end's face: its control widens to the right
// and what stands right of it on its row moves along; the group box and the
// dialog around it widen by as much, their other controls keeping to the
// side the template puts them on (left, centred or right; a column of
// controls starting at one place stays one). Heights stay: a static that
// wraps keeps its number of lines. A formula's pieces go with their radio
// button, and a raised text over the blanks of a static (the value
// dialog's exponent) with the words before those blanks.

#include <cstddef>
#include <functional>
#include <string_view>

#include "DialogTemplate.h"

// The width, in dialog units, that a control (by its index in the
// template) needs to show text on one line in the front end's face, with
// what it draws beside the text (a radio button's circle, a push button's
// glyph and bevel).
using TControlTextWidth = std::function<int(size_t control, std::string_view text)>;

TDialogTemplate FittedToTexts(const TDialogTemplate& layout, const TControlTextWidth& width);
