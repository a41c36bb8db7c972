#pragma once

#include <string>
#include <vector>

#include "Window.h"

class TControl;
class TDialogPeer;

// A modal dialog built from a template in the program's resources. The
// control objects made for it are bound to the template's controls by id
// when it runs. The template's edit controls take their text from the
// transfer buffer when the dialog opens and give it back on OK.
class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, const char* templateName);
  ~TDialog() override;

  const std::string& GetTemplateName() const { return TemplateName; }

  // Runs the dialog modally through the installed services: 1 after OK,
  // 2 after Cancel, Esc or the close box.
  int Execute();

  // The buffer holds, one after another, each edit control's text buffer of
  // its text limit in bytes, in the order the edit objects were made.
  void SetTransferBuffer(void* buffer) { TransferBuffer = buffer; }
  enum TTransferDirection { SetData, GetData };
  void TransferData(TTransferDirection direction);

  // The base puts the transfer buffer into the controls.
  void SetupWindow() override;
  virtual void CmOk();
  virtual void CmCancel();
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;

  // Ends the modal run with result.
  void CloseWindow(int result);
  // The result it ended with, or 0 while it runs.
  int GetResult() const { return Result; }

  const std::vector<TControl*>& GetControls() const { return Controls; }
  TControl* GetControl(int id) const;

  // The peer of the dialog while it runs on screen, attached by the
  // services that run it (nullptr when it ends): the control objects bind
  // to their controls on screen, and take their state back when it ends.
  void AttachPeer(TDialogPeer* peer);

 private:
  friend class TControl;
  void AddControl(TControl* control);
  void RemoveControl(TControl* control);

  std::string TemplateName;
  void* TransferBuffer = nullptr;
  std::vector<TControl*> Controls;
  TDialogPeer* Peer = nullptr;
  int Result = 0;
};
