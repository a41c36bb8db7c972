#pragma once

// How a screen reader reads a dialog built from its template: which of its
// statics it passes over and what it calls the controls that have no text
// of their own. Every front end names its dialogs' controls by these.

#include <optional>
#include <string>
#include <vector>

#include "DialogTemplate.h"

// Whether two boxes share some of their height (stand on one row), or some
// of their width (stand in one column).
bool OnOneRow(const TRect& a, const TRect& b);
bool InOneColumn(const TRect& a, const TRect& b);

// The statics on the row of a radio button without text, to its right, in
// x order: its formula, whose subscript digits are statics of their own.
// None for any other control.
std::vector<size_t> FormulaPieces(const TDialogTemplate& layout, size_t radio);

// The statics a reader passes over: a formula's pieces, read once as their
// button's name, and those whose template gives them nothing to speak.
std::vector<bool> SilentStatics(const TDialogTemplate& layout);

// What a reader says for the control instead of its own text: a static's
// spoken text, a radio button's formula; empty when it says its own text.
std::string SpokenName(const TDialogTemplate& layout, size_t control);

// The static that labels an edit: the lowest one just above it, over the
// same columns. None for any other control, or when there is no such static.
std::optional<size_t> EditLabel(const TDialogTemplate& layout, size_t edit);
