#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

// A dialog whose radio buttons firstId, firstId + 1, ... show and return the
// caller's array of check states: read when the dialog opens, written on OK.
// OK and Cancel are glyph buttons.
template <int N>
class TRadioChoiceDialog : public TDialog {
 public:
  TRadioChoiceDialog(TWindow* parent, const char* templateName, int firstId, int (&checks)[N])
      : TDialog(parent, templateName), Checks(checks) {
    for (int i = 0; i < N; ++i) Buttons[i] = new TRadioButton(this, firstId + i);
    new TGlyphButton(this, IDOK, 20);
    new TGlyphButton(this, IDCANCEL, 24);
  }

  void SetupWindow() override {
    TDialog::SetupWindow();
    for (int i = 0; i < N; ++i) Buttons[i]->SetCheck(Checks[i]);
  }

  void CmOk() override {
    for (int i = 0; i < N; ++i) Checks[i] = Buttons[i]->GetCheck();
    TDialog::CmOk();
  }

 protected:
  TRadioButton* Buttons[N];
  int* Checks;
};
