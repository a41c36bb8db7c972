#pragma once

#include <memory>

#include "platform/Services.h"

// The real Qt services with a scripted clock, installed for their lifetime:
// the splash hold passes without waiting, and the frame seeds the program's
// generator from the clock, so a seed replays the same run.
class TClockedQtServices : public TServices {
 public:
  explicit TClockedQtServices(long long startSeconds);
  ~TClockedQtServices() override;

  int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override;
  int ExecuteDialog(TDialog& dialog) override;
  void MessageBeep(unsigned type) override;
  bool WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long data) override;
  std::unique_ptr<TDC> OpenWindowSurface(TWindow& window) override;
  std::unique_ptr<TDC> OpenScreenSurface() override;
  void RepaintScreen(const TRect& rect) override;
  TSize ScreenSize() override;
  // The scripted clock: Sleep moves it on at once.
  long long Time() override;
  void Sleep(int milliseconds) override;
  void SeedRandom(unsigned seed) override;
  int Rand() override;

 private:
  std::unique_ptr<TServices> Qt;
  TServices* Previous;
  long long Milliseconds;
};
