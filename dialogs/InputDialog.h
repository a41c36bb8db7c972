#pragma once

#include "platform/Dialog.h"

// Size of the text buffer of the Enter Value dialog; the field takes 14
// characters and the NUL.
inline constexpr int ValueTextSize = 16;
inline constexpr unsigned ValueTextLimit = 15;

// "Enter Value": one edit field whose text goes to the caller's buffer on OK.
class TInputDialog : public TDialog {
 public:
  TInputDialog(TWindow* parent, char (&valueText)[ValueTextSize]);
};
