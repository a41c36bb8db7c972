/*
 * Stands in for the platform while a test runs: what the code under test asks for is answered from
 * queues and fields the test fills, and noted in records it reads afterwards. The modal calls
 * first let the shown window paint, then answer and return without waiting. Drawing goes into
 * shared logs that outlast their surfaces, and the clock moves only when Sleep is called or a test
 * sets it.
 */
#include "tests/support/FakeServices.h"

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Peers.h"
#include "platform/Window.h"
#include "tests/support/TeeDC.h"

TFakeServices::TFakeServices() : Previous(InstallServices(this)) {}

// Fakes that overlap must go in reverse order of creation, or one already destroyed would be
// installed again.
TFakeServices::~TFakeServices() { InstallServices(Previous); }

std::unique_ptr<TWindowPeer> TFakeServices::MakeWindowPeer(TWindow&) { return nullptr; }

std::unique_ptr<TFramePeer> TFakeServices::MakeFramePeer(TFrameWindow&) { return nullptr; }

std::unique_ptr<TControlBarPeer> TFakeServices::MakeControlBarPeer(TControlBar&) { return nullptr; }

std::unique_ptr<TMessageLoopPeer> TFakeServices::MakeMessageLoop() { return nullptr; }

void TFakeServices::UseThreeDLook() { ++ThreeDLookRequests; }

void TFakeServices::PaintShown() {
  if (!Shown) return;
  if (Shown->IsInvalid()) Shown->PaintInvalid();
  if (ShownPainted) ShownPainted(*Shown);
}

int TFakeServices::MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) {
  PaintShown();
  // The record copies both strings, so neither may be null, and the caller's buffers may go
  // afterwards.
  Messages.push_back({owner, text, caption, type});
  return IDOK;
}

int TFakeServices::ExecuteDialog(TDialog& dialog) {
  PaintShown();
  TDialogRun run;
  run.TemplateName = dialog.GetTemplateName();
  dialog.SetupWindow();
  for (TControl* control : dialog.GetControls()) {
    if (auto* radio = dynamic_cast<TRadioButton*>(control)) run.ChecksOnOpen[radio->GetId()] = radio->GetCheck();
  }
  // Recorded before the answer is given, so a dialog opened by this one's command comes after it
  // in the list.
  DialogsRun.push_back(run);

  if (DialogAnswers.empty()) {
    ++UnansweredDialogs;
    dialog.EvCommand(IDCANCEL);
    return dialog.GetResult();
  }
  TDialogAnswer answer = DialogAnswers.front();
  // Taken off the queue before any command runs: a nested dialog then gets the next answer, not
  // this one again.
  DialogAnswers.pop_front();
  switch (answer.Action) {
    case TDialogAnswer::Cancel:
      dialog.EvCommand(IDCANCEL);
      return dialog.GetResult();
    case TDialogAnswer::CheckAndOk:
      for (TControl* control : dialog.GetControls()) {
        if (auto* radio = dynamic_cast<TRadioButton*>(control))
          radio->SetCheck(radio->GetId() == answer.ControlId ? BF_CHECKED : BF_UNCHECKED);
      }
      break;
    case TDialogAnswer::TypeAndOk:
      for (TControl* control : dialog.GetControls()) {
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
          // The limit counts one place more than can be typed: with a limit of 6, "12.345" goes in
          // as "12.34".
          std::string typed = answer.Text.substr(0, edit->GetTextLimit() - 1);
          edit->SetText(typed.c_str());
          break;
        }
      }
      break;
    case TDialogAnswer::Ok:
      break;
  }
  dialog.EvCommand(IDOK);
  return dialog.GetResult();
}

void TFakeServices::MessageBeep(unsigned type) { Beeps.push_back(type); }

bool TFakeServices::WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long data) {
  HelpCalls.push_back({owner, file, command, data});
  return true;
}

std::unique_ptr<TDC> TFakeServices::OpenWindowSurface(TWindow& window) {
  auto log = std::make_shared<TDrawLog>();
  WindowSurfaces.push_back(log);
  // Pushed together with the log, so the same index in both lists names one surface.
  SurfaceWindows.push_back(&window);
  // The window's picture takes what is drawn, as on screen; the log keeps
  // what this one surface drew.
  return std::make_unique<TTeeDC>(window.OpenPictureSurface(),
                                  std::make_unique<TRecordingDC>(log, Screen.cx, Screen.cy, SurfaceMetrics));
}

const TTextMeasure& TFakeServices::TextMeasure() { return TTableTextMeasure::For(SurfaceMetrics); }

TViewSettings TFakeServices::LoadViewSettings() { return KeptView; }

void TFakeServices::SaveViewSettings(const TViewSettings& settings) {
  KeptView = settings;
  ++ViewSaves;
}

void TFakeServices::CopyPicture(const TWindow& window) { Copied.push_back(window.Picture()); }

bool TFakeServices::PrintPicture(TWindow& window) {
  if (!PrintAccepted) return false;
  Printed.push_back(window.Picture());
  return true;
}

std::unique_ptr<TDC> TFakeServices::OpenScreenSurface() {
  auto log = std::make_shared<TDrawLog>();
  ScreenSurfaces.push_back(log);
  return std::make_unique<TRecordingDC>(log, Screen.cx, Screen.cy, SurfaceMetrics);
}

void TFakeServices::RepaintScreen(const TRect& rect) { ScreenRepaints.push_back(rect); }

TSize TFakeServices::ScreenSize() { return Screen; }

// Whole seconds, rounded down: from the starting clock, Sleep(1500) moves this from 1000000000 to
// 1000000001.
long long TFakeServices::Time() { return ClockMilliseconds / 1000; }

void TFakeServices::Sleep(int milliseconds) {
  ClockMilliseconds += milliseconds;
  SleptMilliseconds += milliseconds;
}

// Only noted: the numbers Rand gives stay the same whatever the seed.
void TFakeServices::SeedRandom(unsigned seed) { Seeds.push_back(seed); }

int TFakeServices::Rand() {
  if (!RandomNumbers.empty()) {
    int value = RandomNumbers.front();
    RandomNumbers.pop_front();
    return value;
  }
  ++UnscriptedDraws;
  // Unsigned arithmetic wraps, and the shift drops the low bit, which merely alternates. The
  // result is never negative; the first draw is 1777208127.
  FallbackState = FallbackState * 1103515245u + 12345u;
  return static_cast<int>((FallbackState >> 1) & 0x7FFFFFFF);
}

TDrawLog TFakeServices::AllSurfaceOps() const {
  TDrawLog all;
  for (const auto& log : WindowSurfaces) all.insert(all.end(), log->begin(), log->end());
  return all;
}
