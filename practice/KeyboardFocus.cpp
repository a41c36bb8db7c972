/*
 * Works out which item of a screen a key moves the focus to, and keeps the frame around that item.
 * FocusTarget only computes an index from the boxes it is handed and changes nothing. TFocusFrame
 * does the drawing: MoveTo serves changes between paints, while BeforePaint and AfterPaint bracket
 * a repaint. All drawing goes through Redraw, which keeps Shown in step with the inverted pixels.
 */
#include "practice/KeyboardFocus.h"

#include "platform/DC.h"
#include "platform/Window.h"

namespace {

constexpr int FrameOutset = 3;

// Centres doubled, so that they stay whole numbers.
TPoint DoubledCentre(const TRect& box) { return TPoint{box.left + box.right, box.top + box.bottom}; }

// The comparisons are strict, so the focused item never lies any way from itself, nor does one
// whose centre is level with it on that axis.
bool Lies(unsigned arrow, const TPoint& from, const TPoint& to) {
  switch (arrow) {
    case VK_LEFT:
      return to.x < from.x;
    case VK_RIGHT:
      return to.x > from.x;
    case VK_UP:
      return to.y < from.y;
    default:
      return to.y > from.y;
  }
}

// The nearest item whose centre lies the arrow's way from the focused one;
// the focused one when none does. Ties go to the item first in reading order.
int Nearest(unsigned arrow, int focused, const std::vector<TRect>& items) {
  TPoint from = DoubledCentre(items[focused]);
  int nearest = focused;
  long long nearestDistance = 0;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    TPoint to = DoubledCentre(items[i]);
    if (!Lies(arrow, from, to)) continue;
    long long dx = to.x - from.x;
    long long dy = to.y - from.y;
    long long distance = dx * dx + dy * dy;
    // nearest still equals focused until a first candidate is found, so the starting distance of 0
    // is never compared. The strict comparison leaves a tie with the earlier item.
    if (nearest == focused || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

TRect Outside(const TRect& box) {
  return TRect{box.left - FrameOutset, box.top - FrameOutset, box.right + FrameOutset, box.bottom + FrameOutset};
}

bool SameBox(const std::optional<TRect>& a, const std::optional<TRect>& b) {
  if (!a || !b) return !a && !b;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

}  // namespace

std::optional<int> FocusTarget(unsigned key, unsigned modKeys, int focused, const std::vector<TRect>& items) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return std::nullopt;
  // An index left over from a longer list counts as no focus, which also keeps Nearest within the
  // items.
  if (focused >= count) focused = -1;
  if (key == VK_TAB && (modKeys == 0 || modKeys == MK_SHIFT)) {
    bool back = modKeys == MK_SHIFT;
    if (focused < 0) return back ? count - 1 : 0;
    // Adding count - 1 steps back without going negative: of 4 items, 0 goes back to (0 + 3) % 4 =
    // 3, and 3 goes forward to 0.
    return (focused + (back ? count - 1 : 1)) % count;
  }
  if (modKeys != 0) return std::nullopt;
  switch (key) {
    case VK_HOME:
      return 0;
    case VK_END:
      return count - 1;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return focused < 0 ? 0 : Nearest(key, focused, items);
    default:
      return std::nullopt;
  }
}

TPoint CentreOf(const TRect& box) {
  TPoint doubled = DoubledCentre(box);
  return TPoint{doubled.x / 2, doubled.y / 2};
}

void TFocusFrame::MoveTo(TWindow& window, const std::optional<TRect>& item) {
  if (SameBox(Shown, item)) return;
  TWindowDC dc(window);
  Redraw(dc, item);
}

void TFocusFrame::BeforePaint(TDC& dc, bool erase) {
  // Either way Shown ends up empty, so AfterPaint really draws the frame even when the item has
  // not changed.
  if (erase)
    Shown.reset();
  else
    Redraw(dc, std::nullopt);
}

void TFocusFrame::AfterPaint(TDC& dc, const std::optional<TRect>& item) { Redraw(dc, item); }

void TFocusFrame::Redraw(TDC& dc, const std::optional<TRect>& item) {
  // Inverting twice around the same box would only take the frame off and put it back.
  if (SameBox(Shown, item)) return;
  if (Shown) dc.DrawFocusRect(Outside(*Shown));
  Shown = item;
  if (Shown) dc.DrawFocusRect(Outside(*Shown));
}
