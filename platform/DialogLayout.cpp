#include "DialogLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "DialogReading.h"

namespace {

using TControl = TDialogTemplate::TControl;

// In dialog units: a line of the dialogs' face, and an average letter.
constexpr int LineHeight = 8;
constexpr int LetterWidth = 4;
// The blanks a static's text leaves for a raised text over it.
constexpr std::string_view RaisedGap = "  ";
// The container of a control that stands in no group box: the dialog.
constexpr int Dialog = -1;

// Which side of a widening container a control keeps to: its share of the
// widening in halves.
enum TSide { Left = 0, Centre = 1, Right = 2 };

bool Encloses(const TRect& outer, const TRect& inner) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top && inner.bottom <= outer.bottom;
}

// How many lines text takes at width as a label wraps it: at blanks, a
// word too long for a line on a line of its own.
int WrappedLines(size_t control, std::string_view text, int width, const TControlTextWidth& measure) {
  int lines = 1;
  std::string line;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string word(text.substr(start, end - start));
    if (start == 0 || measure(control, line + ' ' + word) <= width) {
      line = start == 0 ? word : line + ' ' + word;
    } else {
      ++lines;
      line = word;
    }
    start = end + 1;
  }
  return lines;
}

// The width the control's text needs, and at least its box's. A static of
// several lines keeps their number: the narrowest width that wraps its text
// into them.
int NeededWidth(const std::vector<TControl>& controls, size_t index, const TControlTextWidth& measure) {
  const TControl& control = controls[index];
  const int width = control.Box.Width();
  if (control.Text == control.TemplateText || control.Text.empty() || control.Kind == "edit") return width;
  const int oneLine = std::max(width, measure(index, control.Text));
  const int lines = control.Kind == "static" ? std::max(1, control.Box.Height() / LineHeight) : 1;
  if (lines == 1) return oneLine;
  int narrow = width;
  int wide = oneLine;
  while (narrow < wide) {
    const int middle = (narrow + wide) / 2;
    if (WrappedLines(index, control.Text, middle, measure) <= lines) wide = middle;
    else narrow = middle + 1;
  }
  return narrow;
}

class TFitter {
 public:
  TFitter(const TDialogTemplate& layout, const TControlTextWidth& measure)
      : Layout(layout),
        Controls(layout.Controls),
        Measure(measure),
        Owner(Controls.size(), Dialog),
        Raised(Controls.size(), false),
        Container(Controls.size(), Dialog),
        Growth(Controls.size(), 0),
        Shift(Controls.size(), 0) {
    FindAttached();
    FindContainers();
  }

  TDialogTemplate Fitted() {
    TDialogTemplate fitted = Layout;
    fitted.Box.right += Lay(Dialog);
    for (size_t c = 0; c < Controls.size(); ++c) {
      TRect& box = fitted.Controls[c].Box;
      const int shift = AbsoluteShift(static_cast<int>(c));
      box.left += shift;
      box.right += shift + Growth[c];
    }
    return fitted;
  }

 private:
  // A formula's pieces go with their radio button; a static that lies over
  // a wider one's text is raised over its blanks.
  void FindAttached() {
    for (size_t c = 0; c < Controls.size(); ++c) {
      for (size_t piece : FormulaPieces(Layout, c)) Owner[piece] = static_cast<int>(c);
    }
    for (size_t s = 0; s < Controls.size(); ++s) {
      if (Controls[s].Kind != "static" || Owner[s] != Dialog) continue;
      for (size_t base = 0; base < Controls.size(); ++base) {
        if (base == s || Controls[base].Kind != "static" || Owner[base] != Dialog) continue;
        if (Controls[base].Box.Intersects(Controls[s].Box) && Controls[base].Box.Width() > Controls[s].Box.Width()) {
          Owner[s] = static_cast<int>(base);
          Raised[s] = true;
        }
      }
    }
  }

  // The smallest group box around each control, or the dialog.
  void FindContainers() {
    for (size_t c = 0; c < Controls.size(); ++c) {
      for (size_t g = 0; g < Controls.size(); ++g) {
        if (g == c || Controls[g].Kind != "groupbox" || !Encloses(Controls[g].Box, Controls[c].Box)) continue;
        const int current = Container[c];
        if (current == Dialog || Encloses(Controls[current].Box, Controls[g].Box)) Container[c] = static_cast<int>(g);
      }
    }
  }

  TRect BoxOf(int container) const {
    return container == Dialog ? TRect{0, 0, Layout.Box.Width(), Layout.Box.Height()} : Controls[container].Box;
  }

  // The side of its container a control keeps to: the left when another one
  // starts where it does (a column), the centre when it is within a letter
  // of it, or else the nearer side.
  TSide SideOf(const std::vector<int>& children, int child, const TRect& container) const {
    const TRect& own = Controls[child].Box;
    for (int other : children) {
      if (other != child && Controls[other].Box.left == own.left) return Left;
    }
    const int offset = (own.left + own.right) - (container.left + container.right);
    if (std::abs(offset) <= 2 * LetterWidth) return Centre;
    return offset > 0 ? Right : Left;
  }

  // Lays out the controls of a container (the dialog or a group box) for
  // their widths, each relative to the container's place; returns how much
  // wider the container grows.
  int Lay(int container) {
    std::vector<int> children;
    for (size_t c = 0; c < Controls.size(); ++c) {
      if (Owner[c] == Dialog && Container[c] == container) children.push_back(static_cast<int>(c));
    }
    for (int child : children) {
      const int own = NeededWidth(Controls, child, Measure) - Controls[child].Box.Width();
      Growth[child] = Controls[child].Kind == "groupbox" ? std::max(own, Lay(child)) : own;
    }
    const TRect box = BoxOf(container);
    std::vector<TSide> side;
    for (int child : children) side.push_back(SideOf(children, child, box));
    // A control pushed along its row moves by push beside its share of the
    // widening (a right-hand one is pushed to the left, push < 0).
    std::vector<int> push(children.size(), 0);
    int least = 0;
    int widening = 0;
    auto shift = [&](size_t i) { return side[i] * (widening - Growth[children[i]]) / 2 + push[i]; };
    const size_t rounds = 4 * children.size() * children.size() + 4;
    for (size_t round = 0; round < rounds; ++round) {
      widening = least;
      for (size_t i = 0; i < children.size(); ++i) {
        const int growth = Growth[children[i]];
        if (side[i] == Left) widening = std::max(widening, growth + push[i]);
        if (side[i] == Centre) widening = std::max(widening, growth + 2 * push[i]);
        if (side[i] == Right) widening = std::max(widening, growth - push[i]);
      }
      if (!SeparateOneRow(children, side, push, least, widening, shift)) break;
    }
    for (size_t i = 0; i < children.size(); ++i) Shift[children[i]] = shift(i);
    return widening;
  }

  // Finds two controls of a row that come closer than the template has them
  // (or than a letter, where it has them farther apart) and moves them
  // apart: the right-hand one by more of the widening, or along its row.
  // False when no two do.
  template <class TShift>
  bool SeparateOneRow(const std::vector<int>& children, std::vector<TSide>& side, std::vector<int>& push, int& least,
                      int widening, const TShift& shift) const {
    for (size_t i = 0; i < children.size(); ++i) {
      for (size_t j = 0; j < children.size(); ++j) {
        const TRect& a = Controls[children[i]].Box;
        const TRect& b = Controls[children[j]].Box;
        if (i == j || !OnOneRow(a, b) || a.right > b.left) continue;
        const int gap = std::min(b.left - a.right, LetterWidth);
        const int deficit = a.right + shift(i) + Growth[children[i]] + gap - (b.left + shift(j));
        if (deficit <= 0) continue;
        if (side[j] > side[i]) least = widening + (2 * deficit + side[j] - side[i] - 1) / (side[j] - side[i]);
        else if (side[j] < side[i]) side[j] = side[i];  // it keeps to the side of the one before it
        else if (side[j] != Right) push[j] += deficit;
        else push[i] -= deficit;
        return true;
      }
    }
    return false;
  }

  int AbsoluteShift(int control) const {
    if (Owner[control] != Dialog) return AbsoluteShift(Owner[control]) + RaisedShift(control);
    const int container = Container[control];
    return Shift[control] + (container == Dialog ? 0 : AbsoluteShift(container));
  }

  // A raised text stands after the words before its base's blanks: it moves
  // by as much as the translation's words before them are wider.
  int RaisedShift(int piece) const {
    const size_t owner = Owner[piece];
    const TControl& base = Controls[owner];
    if (!Raised[piece] || base.Text == base.TemplateText) return 0;
    const size_t english = base.TemplateText.find(RaisedGap);
    const size_t translated = base.Text.find(RaisedGap);
    if (english == std::string::npos || translated == std::string::npos) return 0;
    return Measure(owner, std::string_view(base.Text).substr(0, translated)) -
           Measure(owner, std::string_view(base.TemplateText).substr(0, english));
  }

  const TDialogTemplate& Layout;
  const std::vector<TControl>& Controls;
  const TControlTextWidth& Measure;
  std::vector<int> Owner;     // what an attached control goes with, or Dialog
  std::vector<bool> Raised;   // an attached static raised over its owner's blanks
  std::vector<int> Container;  // the group box a control stands in, or Dialog
  std::vector<int> Growth;     // how much wider the control grows
  std::vector<int> Shift;      // how far it moves, from its container's place
};

}  // namespace

TDialogTemplate FittedToTexts(const TDialogTemplate& layout, const TControlTextWidth& width) {
  return TFitter(layout, width).Fitted();
}
