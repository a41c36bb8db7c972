#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "tests/support/RecordingDC.h"

// How the fake answers one dialog.
struct TDialogAnswer {
  enum TAction { Ok, Cancel, CheckAndOk, TypeAndOk };
  TAction Action = Ok;
  int ControlId = 0;
  std::string Text;

  static TDialogAnswer PressOk() { return {Ok, 0, {}}; }
  static TDialogAnswer PressCancel() { return {Cancel, 0, {}}; }
  // Checks radio button id (unchecking the others) and presses OK.
  static TDialogAnswer Check(int id) { return {CheckAndOk, id, {}}; }
  // Types text into the edit field, as far as its limit lets, and presses OK.
  static TDialogAnswer Type(std::string text) { return {TypeAndOk, 0, std::move(text)}; }
};

struct TMessageRecord {
  TWindow* Owner;
  std::string Text;
  std::string Caption;
  unsigned Type;
};

struct THelpCall {
  TWindow* Owner;
  std::string File;
  unsigned Command;
  unsigned long Data;
};

// What a dialog looked like when the fake opened it.
struct TDialogRun {
  std::string TemplateName;
  std::map<int, int> ChecksOnOpen;  // radio button id -> check state after SetupWindow
};

// Scripted services for tests: installs itself for its lifetime. Dialogs are
// answered from DialogAnswers in turn (none left: Cancel, counted in
// UnansweredDialogs); message boxes, beeps and help calls are recorded;
// window surfaces record into a log each; random numbers come from
// RandomNumbers in turn, then from a fixed sequence (counted in
// UnscriptedDraws).
class TFakeServices : public TServices {
 public:
  TFakeServices();
  ~TFakeServices() override;

  // No peers: every window stays headless, and Run returns at once.
  std::unique_ptr<TWindowPeer> MakeWindowPeer(TWindow& window) override;
  std::unique_ptr<TFramePeer> MakeFramePeer(TFrameWindow& frame) override;
  std::unique_ptr<TControlBarPeer> MakeControlBarPeer(TControlBar& bar) override;
  std::unique_ptr<TMessageLoopPeer> MakeMessageLoop() override;
  void UseThreeDLook() override;

  int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override;
  int ExecuteDialog(TDialog& dialog) override;
  void MessageBeep(unsigned type) override;
  bool WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long data) override;
  std::unique_ptr<TDC> OpenWindowSurface(TWindow& window) override;
  const TTextMeasure& TextMeasure() override;
  TViewSettings LoadViewSettings() override;
  void SaveViewSettings(const TViewSettings& settings) override;
  void CopyPicture(const TWindow& window) override;
  bool PrintPicture(TWindow& window) override;
  std::unique_ptr<TDC> OpenScreenSurface() override;
  void RepaintScreen(const TRect& rect) override;
  TSize ScreenSize() override;
  long long Time() override;
  void Sleep(int milliseconds) override;
  void SeedRandom(unsigned seed) override;
  int Rand() override;

  int ThreeDLookRequests = 0;

  std::deque<TDialogAnswer> DialogAnswers;
  std::vector<TDialogRun> DialogsRun;
  int UnansweredDialogs = 0;

  std::vector<TMessageRecord> Messages;
  std::vector<unsigned> Beeps;
  std::vector<THelpCall> HelpCalls;

  // How the surfaces opened measure text.
  TTextMetrics SurfaceMetrics = TTextMetrics::Proportional;
  // One log per window surface opened, in order, with the window it was for.
  std::vector<std::shared_ptr<TDrawLog>> WindowSurfaces;
  std::vector<TWindow*> SurfaceWindows;
  std::vector<std::shared_ptr<TDrawLog>> ScreenSurfaces;
  std::vector<TRect> ScreenRepaints;

  // The view choices "kept from the last run", and how often they were kept.
  TViewSettings KeptView;
  int ViewSaves = 0;
  // The pictures copied and printed; whether the print dialog is accepted.
  std::vector<TDrawLog> Copied;
  std::vector<TDrawLog> Printed;
  bool PrintAccepted = true;

  // The window on the screen, if any: as under the real message loop, its
  // pending repaint is carried out while a dialog or message box is up, and
  // ShownPainted is told of it (each time the modal comes, repainted or not).
  TWindow* Shown = nullptr;
  std::function<void(TWindow&)> ShownPainted;
  // What the shown window's widget does before the next event reaches it.
  void PaintShown();

  TSize Screen{1024, 768};
  long long ClockMilliseconds = 1'000'000'000'000;
  long long SleptMilliseconds = 0;

  std::deque<int> RandomNumbers;
  std::vector<unsigned> Seeds;
  int UnscriptedDraws = 0;

  // The window surfaces' logs joined in order.
  TDrawLog AllSurfaceOps() const;

 private:
  TServices* Previous;
  unsigned FallbackState = 12345;
};
