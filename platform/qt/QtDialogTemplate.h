#pragma once

// Private to the Qt side: dialog templates, as the resources store them.

#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// A dialog template; positions and sizes are in dialog units.
struct TDialogTemplate {
  struct TControl {
    QString Kind;  // groupbox, radiobutton, static, edit, defpushbutton, pushbutton
    int Id = 0;
    QRect Box;
    QString Text;
    // What a screen reader says for a static instead of its text; empty
    // when the static is read as part of another one's spoken text.
    std::optional<QString> Spoken;
    bool TabStop = false;
    bool Border = false;
  };

  QString Caption;
  QRect Box;  // the client area, placed from the owner's client origin
  std::vector<TControl> Controls;
};

// Reads ":/dialogs/<name>.json"; throws std::runtime_error when it is missing.
TDialogTemplate LoadDialogTemplate(const std::string& name);
