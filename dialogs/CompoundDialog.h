#pragma once

#include "dialogs/IndexChecks.h"
#include "dialogs/RadioChoiceDialog.h"

// The substance choice, on template "AUTO" or "MANUAL": radio buttons 501 to
// 507 give the substance index 0 to 6 of that mode's catalogue.
class TCompoundDialog : public TRadioChoiceDialog<SubstanceCount> {
 public:
  TCompoundDialog(TWindow* parent, const char* templateName, int (&substanceChecks)[SubstanceCount])
      : TRadioChoiceDialog(parent, templateName, 501, substanceChecks) {}

  TRadioButton* (&SubstanceButtons)[SubstanceCount] = Buttons;
  int*& SubstanceChecks = Checks;
};
