#pragma once

#include <gtest/gtest.h>

#include "platform/DisplayList.h"

// Where a picture's texts stand, for checks that a layout holds in every
// language: no text runs into another or off the page.

// Whether picture, played in order, never draws a text's ink over ink of
// another text still showing, nor outside page. A text's ink is the boxes of
// its characters but the blanks, which only space the layout; an opaque
// text's cell and a rectangle paint over what was there, and may cover a
// text whole (a redraw, an erasure) but not in part.
testing::AssertionResult TextsApartAndInside(const TDisplayList& picture, const TRect& page);
