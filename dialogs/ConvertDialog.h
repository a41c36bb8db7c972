#pragma once

#include "dialogs/IndexChecks.h"
#include "dialogs/RadioChoiceDialog.h"

// "What units do you want to convert to?": radio buttons 511 to 514 give the
// target 0 mass, 1 moles, 2 particles, 3 volume.
class TConvertDialog : public TRadioChoiceDialog<TargetCount> {
 public:
  TConvertDialog(TWindow* parent, int (&targetChecks)[TargetCount])
      : TRadioChoiceDialog(parent, "CONVERT", 511, targetChecks) {}

  TRadioButton* (&TargetButtons)[TargetCount] = Buttons;
  int*& TargetChecks = Checks;
};
