#pragma once

#include "platform/ControlBar.h"
#include "platform/Frame.h"

class TBlankWindow;
class TDrawWindow;
class TPracticeWindow;

// The main frame: menu, accelerators, the control bar of five picture
// buttons and one client window at a time. It keeps the mode, sends New to
// the window of that mode and makes it the client.
class TStoikonWindow : public TDecoratedFrame {
 public:
  TStoikonWindow(TWindow* parent, const char* title);

  void SetupWindow() override;
  bool CanClose() override;
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;

  void CmNewSubstance();
  void CmAuto();
  void CmManual();
  void CmHelpIndex();
  void CmHelpUsing();

  // Owned as children of the frame.
  TBlankWindow* BlankWindow;
  TDrawWindow* DrawWindow;
  TPracticeWindow* PracticeWindow;
  // Owned by the control bar.
  TButtonGadget* MassButton;
  TButtonGadget* MolesButton;
  TButtonGadget* VolumeButton;
  TButtonGadget* MoleculesButton;
  TButtonGadget* CalculateButton;
  TControlBar* ControlBar;
  bool AutoMode;
  bool HelpFileOpen;
  bool HelpOnHelpOpen;

 private:
  // Both mode commands: drop the substance of both mode windows.
  void SetMode(bool autoMode);
};
