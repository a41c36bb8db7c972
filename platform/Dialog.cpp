/*
 * Runs a modal dialog and moves data between its controls and the caller's buffer. Execute hands
 * the dialog to the services, SetupWindow fills the controls, and CmOk reads them back before
 * closing. Controls are visited in the order they were made, which fixes the buffer layout.
 */
#include "Dialog.h"

#include <algorithm>

#include "Controls.h"
#include "Peers.h"
#include "Services.h"

TDialog::TDialog(TWindow* parent, const char* templateName) : TWindow(parent), TemplateName(templateName) {}

TDialog::~TDialog() {
  // Controls go first, each taking itself off the list.
  while (!Controls.empty()) delete Controls.back();
}

void TDialog::AddControl(TControl* control) { Controls.push_back(control); }

void TDialog::RemoveControl(TControl* control) {
  Controls.erase(std::remove(Controls.begin(), Controls.end(), control), Controls.end());
}

TControl* TDialog::GetControl(int id) const {
  for (TControl* control : Controls) {
    if (control->GetId() == id) return control;
  }
  return nullptr;
}

int TDialog::Execute() {
  // Clears the result of an earlier run.
  Result = 0;
  return Services().ExecuteDialog(*this);
}

void TDialog::TransferData(TTransferDirection direction) {
  if (!TransferBuffer) return;
  char* field = static_cast<char*>(TransferBuffer);
  for (TControl* control : Controls) {
    control->Transfer(field, direction);
    // Controls without a field add 0, so after an edit of limit 15 the next edit starts at byte
    // 15, whatever buttons lie between.
    field += control->TransferSize();
  }
}

void TDialog::AttachPeer(TDialogPeer* peer) {
  Peer = peer;
  for (TControl* control : Controls) control->Attach(peer);
}

void TDialog::SetupWindow() {
  TWindow::SetupWindow();
  TransferData(SetData);
}

void TDialog::CmOk() {
  // Cancel skips this step, leaving the caller's buffer untouched.
  TransferData(GetData);
  CloseWindow(IDOK);
}

void TDialog::CmCancel() { CloseWindow(IDCANCEL); }

bool TDialog::EvCommand(unsigned id) {
  if (id == IDOK) {
    CmOk();
    return true;
  }
  if (id == IDCANCEL) {
    CmCancel();
    return true;
  }
  return TWindow::EvCommand(id);
}

bool TDialog::HasCommand(unsigned id) const { return id == IDOK || id == IDCANCEL || TWindow::HasCommand(id); }

void TDialog::CloseWindow(int result) {
  Result = result;
  // Without a peer only the result is recorded.
  if (Peer) Peer->End(result);
}
