#pragma once

// Dialog templates, as the resources store them, for the front ends that
// build dialog windows from them, their texts in the language in use.

#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

// A dialog template; positions and sizes are in dialog units.
struct TDialogTemplate {
  struct TControl {
    std::string Kind;  // groupbox, radiobutton, static, edit, defpushbutton, pushbutton
    int Id = 0;
    TRect Box;
    std::string Text;
    // The text as the template writes it, in English: what its box was
    // laid out for.
    std::string TemplateText;
    // What a screen reader says for a static instead of its text; empty
    // when the static is read as part of another one's spoken text.
    std::optional<std::string> Spoken;
    bool TabStop = false;
    bool Border = false;
  };

  std::string Caption;
  TRect Box;  // the client area, placed from the owner's client origin
  std::vector<TControl> Controls;
};

// Reads the resource "dialogs/<name>.json", its caption and its controls'
// texts and spoken texts translated (a formula's pieces have no
// translation and stay); throws std::runtime_error when it is missing.
TDialogTemplate LoadDialogTemplate(const std::string& name);
