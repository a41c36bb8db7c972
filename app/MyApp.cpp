#include "app/MyApp.h"

#include "app/Splash.h"
#include "app/StoikonWindow.h"
#include "platform/Ctl3d.h"
#include "platform/Services.h"
#include "platform/Translation.h"

namespace {
const TResponseTable<TMyApp> ResponseTable{{{CM_EXIT, &TMyApp::CmExit}}};
}  // namespace

TMyApp::TMyApp(const TViewOverride& view) : TApplication("Stoikon"), ViewOverride(view) {}

TMyApp::~TMyApp() { Ctl3dUnregister(GetProgramInstance()); }

void TMyApp::InitMainWindow() {
  TRect splash = ShowSplash();
  EnableCtl3d(true);
  // Translators: the program's name, the title of its window.
  auto* frame = new TStoikonWindow(nullptr, Translated("Stoikon"), ViewOverride);
  SetMainWindow(frame);
  frame->SetIcon("ICON_1");
  Services().RepaintScreen(splash);
}

void TMyApp::InitInstance() {
  TApplication::InitInstance();
  SetAccelerators(LoadAccelerators("ACCELERATORS_1"));
}

bool TMyApp::EvCommand(unsigned id) { return ResponseTable.Dispatch(*this, id) || TApplication::EvCommand(id); }

bool TMyApp::HasCommand(unsigned id) const { return ResponseTable.Has(id) || TApplication::HasCommand(id); }

void TMyApp::CmExit() {
  if (GetMainWindow()) GetMainWindow()->CloseWindow(0);
}
