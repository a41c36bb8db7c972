#pragma once

#include "app/PictureView.h"
#include "platform/ControlBar.h"
#include "platform/Frame.h"

class TBlankWindow;
class TDrawWindow;
class TPracticeWindow;

// The main frame: menu, accelerators, the control bar of five picture
// buttons and one client window at a time. It keeps the mode, sends New to
// the window of that mode and makes it the client. It also keeps how the
// clients are shown (zoom, fit, palette) and takes their picture off the
// screen, onto the clipboard or a printer.
class TStoikonWindow : public TDecoratedFrame {
 public:
  TStoikonWindow(TWindow* parent, const char* title, const TViewOverride& view = {});

  void SetupWindow() override;
  bool CanClose() override;
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;
  bool EvCommandEnable(TCommandEnabler& ce) override;

  void CmNewSubstance();
  void CmAuto();
  void CmManual();
  void CmHelpIndex();
  void CmHelpUsing();
  void CmZoomIn();
  void CmZoomOut();
  void CmActualSize();
  void CmFitToWindow();
  void CmHighContrast();
  void CmCopyPicture();
  void CmPrint();
  void CeZoomIn(TCommandEnabler& ce);
  void CeZoomOut(TCommandEnabler& ce);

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
  TPictureView View;

 private:
  // Both mode commands: drop the substance of both mode windows.
  void SetMode(bool autoMode);
  // A reader names the client after the mode, whichever window it is.
  void NameClientByMode();
  // Shows every window through the view and checks its menu items; a
  // changed view is kept for the next run.
  void ShowView();
  void ChangeView(void (TPictureView::*change)());
};
