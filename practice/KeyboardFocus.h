#pragma once

#include <optional>
#include <vector>

#include "platform/Geometry.h"

class TDC;
class TWindow;

// Keyboard use of the items of a screen: which item a key focuses, and the
// dotted frame that shows the focus.

// The item that key (with modKeys) gives the focus to, among items (their
// boxes in reading order), from the focused one (-1: none). Tab and
// Shift+Tab take the next and the previous item, wrapping around, and from
// none the first and the last; Home and End the first and the last; an arrow
// the nearest item whose centre lies that way, the focused one when none
// does, and from none the first. nullopt for any other key or modifiers, and
// when there are no items.
std::optional<int> FocusTarget(unsigned key, unsigned modKeys, int focused, const std::vector<TRect>& items);

// Where a key press clicks an item: its centre.
TPoint CentreOf(const TRect& box);

// The dotted frame 3 px outside the focused item. It is drawn by inverting
// what is there, so that drawing it again takes it off without disturbing
// anything drawn below it; hence it remembers where it is on the window.
class TFocusFrame {
 public:
  // Moves the frame around item, or off the window, drawing on a window surface.
  void MoveTo(TWindow& window, const std::optional<TRect>& item);
  // A repaint into dc. Before it the frame comes off: with erase it went
  // with the background, without it is inverted back, so that the repaint
  // finds what is under it.
  void BeforePaint(TDC& dc, bool erase);
  // After it the frame is drawn around item, if any.
  void AfterPaint(TDC& dc, const std::optional<TRect>& item);

  // The item the frame is around on the window now.
  const std::optional<TRect>& Around() const { return Shown; }

 private:
  void Redraw(TDC& dc, const std::optional<TRect>& item);

  std::optional<TRect> Shown;
};
