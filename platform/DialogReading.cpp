#include "DialogReading.h"

#include <algorithm>

bool OnOneRow(const TRect& a, const TRect& b) { return a.top < b.bottom && b.top < a.bottom; }
bool InOneColumn(const TRect& a, const TRect& b) { return a.left < b.right && b.left < a.right; }

std::vector<size_t> FormulaPieces(const TDialogTemplate& layout, size_t radio) {
  const std::vector<TDialogTemplate::TControl>& controls = layout.Controls;
  std::vector<size_t> pieces;
  if (controls[radio].Kind != "radiobutton" || !controls[radio].Text.empty()) return pieces;
  const TRect& box = controls[radio].Box;
  for (size_t s = 0; s < controls.size(); ++s) {
    if (controls[s].Kind == "static" && controls[s].Box.left > box.left && OnOneRow(controls[s].Box, box))
      pieces.push_back(s);
  }
  std::sort(pieces.begin(), pieces.end(),
            [&](size_t a, size_t b) { return controls[a].Box.left < controls[b].Box.left; });
  return pieces;
}

std::vector<bool> SilentStatics(const TDialogTemplate& layout) {
  std::vector<bool> silent(layout.Controls.size(), false);
  for (size_t c = 0; c < layout.Controls.size(); ++c) {
    const std::optional<std::string>& spoken = layout.Controls[c].Spoken;
    if (spoken && spoken->empty()) silent[c] = true;
    for (size_t piece : FormulaPieces(layout, c)) silent[piece] = true;
  }
  return silent;
}

std::string SpokenName(const TDialogTemplate& layout, size_t control) {
  std::string name = layout.Controls[control].Spoken.value_or(std::string());
  for (size_t piece : FormulaPieces(layout, control)) name += layout.Controls[piece].Text;
  return name;
}

std::optional<size_t> EditLabel(const TDialogTemplate& layout, size_t edit) {
  const std::vector<TDialogTemplate::TControl>& controls = layout.Controls;
  if (controls[edit].Kind != "edit") return std::nullopt;
  std::optional<size_t> above;
  for (size_t s = 0; s < controls.size(); ++s) {
    const TRect& text = controls[s].Box;
    if (controls[s].Kind == "static" && text.bottom <= controls[edit].Box.top &&
        InOneColumn(text, controls[edit].Box) && (!above || text.bottom > controls[*above].Box.bottom))
      above = s;
  }
  return above;
}
