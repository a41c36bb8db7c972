/*
 * Builds the value-entry dialog; its single edit is the only control that uses the transfer
 * buffer.
 */
#include "dialogs/InputDialog.h"

#include "platform/Controls.h"

TInputDialog::TInputDialog(TWindow* parent, char (&valueText)[ValueTextSize]) : TDialog(parent, "INPUT") {
  new TEdit(this, 510, ValueTextLimit);
  new TGlyphButton(this, IDOK, 20);
  new TGlyphButton(this, IDCANCEL, 24);
  SetTransferBuffer(valueText);
}
