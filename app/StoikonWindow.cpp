#include "app/StoikonWindow.h"

#include "app/BlankWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "platform/Services.h"
#include "platform/Translation.h"
#include "practice/PracticeWindow.h"

namespace {

const TResponseTable<TStoikonWindow> ResponseTable{
    {
        {CM_NEWSUBSTANCE, &TStoikonWindow::CmNewSubstance},
        {CM_AUTO, &TStoikonWindow::CmAuto},
        {CM_MANUAL, &TStoikonWindow::CmManual},
        {CM_HELPINDEX, &TStoikonWindow::CmHelpIndex},
        {CM_HELPUSING, &TStoikonWindow::CmHelpUsing},
        {CM_ZOOMIN, &TStoikonWindow::CmZoomIn},
        {CM_ZOOMOUT, &TStoikonWindow::CmZoomOut},
        {CM_ACTUALSIZE, &TStoikonWindow::CmActualSize},
        {CM_FITTOWINDOW, &TStoikonWindow::CmFitToWindow},
        {CM_HIGHCONTRAST, &TStoikonWindow::CmHighContrast},
        {CM_COPYPICTURE, &TStoikonWindow::CmCopyPicture},
        {CM_PRINT, &TStoikonWindow::CmPrint},
    },
    {
        {CM_ZOOMIN, &TStoikonWindow::CeZoomIn},
        {CM_ZOOMOUT, &TStoikonWindow::CeZoomOut},
    }};

constexpr const char* ProgramHelpFile = "STOIKON.HLP";
constexpr const char* HelpOnHelpFile = "WINHELP.HLP";

}  // namespace

TStoikonWindow::TStoikonWindow(TWindow* parent, const char* title, const TViewOverride& view)
    : TDecoratedFrame(parent, title, nullptr, false), View(Services().LoadViewSettings(), view) {
  AssignMenu("MENU_1");
  TSize screen = Services().ScreenSize();
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = screen.cx;
  Attr.H = screen.cy;

  BlankWindow = new TBlankWindow(this);
  DrawWindow = new TDrawWindow(this);
  PracticeWindow = new TPracticeWindow(this);

  MassButton = new TButtonGadget(801, CM_NEWMASS, TButtonGadget::Command, false, TButtonGadget::Up);
  MolesButton = new TButtonGadget(804, CM_NEWMOLES, TButtonGadget::Command, false, TButtonGadget::Up);
  MoleculesButton = new TButtonGadget(802, CM_NEWMOLECULES, TButtonGadget::Command, false, TButtonGadget::Up);
  VolumeButton = new TButtonGadget(805, CM_NEWVOLUME, TButtonGadget::Command, false, TButtonGadget::Up);
  CalculateButton = new TButtonGadget(803, CM_CALCULATE, TButtonGadget::Command, false, TButtonGadget::Up);

  ControlBar = new TControlBar(this, TControlBar::Horizontal, new TFont(TFont::FromPoints("", 10, false, false)));
  ControlBar->Insert(*MassButton);
  ControlBar->Insert(*new TSeparatorGadget(6));
  ControlBar->Insert(*MolesButton);
  ControlBar->Insert(*new TSeparatorGadget(6));
  ControlBar->Insert(*MoleculesButton);
  ControlBar->Insert(*new TSeparatorGadget(6));
  ControlBar->Insert(*VolumeButton);
  ControlBar->Insert(*new TSeparatorGadget(6));
  ControlBar->Insert(*CalculateButton);
  Insert(*ControlBar, TDecoratedFrame::Top);

  HelpFileOpen = false;
  HelpOnHelpOpen = false;
  AutoMode = false;

  // The program's only seeding; both mode windows draw from this generator.
  Services().SeedRandom(static_cast<unsigned>(Services().Time()));
}

void TStoikonWindow::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  ShowWindow(SW_SHOWMAXIMIZED);
  BlankWindow->ShowWindow(SW_SHOW);
  DrawWindow->ShowWindow(SW_HIDE);
  PracticeWindow->ShowWindow(SW_HIDE);
  SetClientWindow(BlankWindow);
  NameClientByMode();
  // Translators: a command on the menu bar itself; '&' marks its key letter (Alt with it).
  GetMenu()->AppendMenu(MF_GRAYED, CM_RANDOMVALUE, Translated("&Random Value"));
  GetMenu()->CheckMenuItem(CM_MANUAL, MF_BYCOMMAND | MF_CHECKED);
  ShowView();
}

bool TStoikonWindow::EvCommand(unsigned id) {
  return ResponseTable.Dispatch(*this, id) || TDecoratedFrame::EvCommand(id);
}

bool TStoikonWindow::HasCommand(unsigned id) const {
  return ResponseTable.Has(id) || TDecoratedFrame::HasCommand(id);
}

bool TStoikonWindow::EvCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.DispatchEnable(*this, ce) || TDecoratedFrame::EvCommandEnable(ce);
}

void TStoikonWindow::CmNewSubstance() {
  TDrawWindow* modeWindow = AutoMode ? DrawWindow : PracticeWindow;
  TDrawWindow* otherWindow = AutoMode ? static_cast<TDrawWindow*>(PracticeWindow) : DrawWindow;
  if (!modeWindow->NewSubstance()) return;

  TWindow* client = GetClientWindow();
  if (client == BlankWindow || client == otherWindow) {
    client->ShowWindow(SW_HIDE);
    SetClientWindow(modeWindow);
    NameClientByMode();
    // The client takes the keys, so Manual mode can be worked without a mouse.
    modeWindow->SetFocus();
  }
  modeWindow->Invalidate(true);
}

void TStoikonWindow::SetMode(bool autoMode) {
  for (TDrawWindow* window : {DrawWindow, static_cast<TDrawWindow*>(PracticeWindow)}) {
    window->HaveSubstance = false;
    window->IsGas = false;
    window->CalcPending = false;
  }
  AutoMode = autoMode;
  GetMenu()->CheckMenuItem(CM_AUTO, autoMode ? MF_CHECKED : MF_UNCHECKED);
  GetMenu()->CheckMenuItem(CM_MANUAL, autoMode ? MF_UNCHECKED : MF_CHECKED);
  DrawMenuBar();
  NameClientByMode();
  if (TWindow* client = GetClientWindow()) client->Invalidate(true);
}

void TStoikonWindow::NameClientByMode() {
  if (TWindow* client = GetClientWindow()) client->SetTitle(Translated(AutoMode ? AutoModeName : ManualModeName));
}

void TStoikonWindow::CmAuto() { SetMode(true); }

void TStoikonWindow::CmManual() { SetMode(false); }

void TStoikonWindow::CmHelpIndex() {
  Services().WinHelp(this, ProgramHelpFile, HELP_CONTENTS, 0);
  HelpFileOpen = true;
}

void TStoikonWindow::CmHelpUsing() {
  Services().WinHelp(this, HelpOnHelpFile, HELP_CONTENTS, 0);
  HelpOnHelpOpen = true;
}

bool TStoikonWindow::CanClose() {
  // The viewer's answer does not matter: a file that failed to open still
  // gets its quit.
  if (HelpFileOpen) Services().WinHelp(this, "stoikon.hlp", HELP_QUIT, 0);
  if (HelpOnHelpOpen) Services().WinHelp(this, HelpOnHelpFile, HELP_QUIT, 0);
  return true;
}

void TStoikonWindow::ShowView() {
  const TViewSettings& settings = View.Settings();
  for (TWindow* window : {static_cast<TWindow*>(BlankWindow), static_cast<TWindow*>(DrawWindow),
                          static_cast<TWindow*>(PracticeWindow)})
    window->SetView(settings, TPictureView::Page);
  // The control bar keeps the desktop's scale and takes only the palette.
  ControlBar->SetView(TViewSettings{.HighContrast = settings.HighContrast}, TSize{});
  GetMenu()->CheckMenuItem(CM_FITTOWINDOW, settings.FitToWindow ? MF_CHECKED : MF_UNCHECKED);
  GetMenu()->CheckMenuItem(CM_HIGHCONTRAST, settings.HighContrast ? MF_CHECKED : MF_UNCHECKED);
  DrawMenuBar();
}

void TStoikonWindow::ChangeView(void (TPictureView::*change)()) {
  (View.*change)();
  ShowView();
  Services().SaveViewSettings(View.Settings());
}

void TStoikonWindow::CmZoomIn() { ChangeView(&TPictureView::ZoomIn); }

void TStoikonWindow::CmZoomOut() { ChangeView(&TPictureView::ZoomOut); }

void TStoikonWindow::CmActualSize() { ChangeView(&TPictureView::ActualSize); }

void TStoikonWindow::CmFitToWindow() { ChangeView(&TPictureView::ToggleFitToWindow); }

void TStoikonWindow::CmHighContrast() { ChangeView(&TPictureView::ToggleHighContrast); }

void TStoikonWindow::CeZoomIn(TCommandEnabler& ce) { ce.Enable(View.CanZoomIn()); }

void TStoikonWindow::CeZoomOut(TCommandEnabler& ce) { ce.Enable(View.CanZoomOut()); }

void TStoikonWindow::CmCopyPicture() {
  if (TWindow* client = GetClientWindow()) Services().CopyPicture(*client);
}

void TStoikonWindow::CmPrint() {
  if (TWindow* client = GetClientWindow()) Services().PrintPicture(*client);
}
