#pragma once

// Private to the platform: the real services on Qt, open to variants that
// change one of them (a start-up probe's clock, say).

#include <random>

#include "QtScreenOverlay.h"
#include "Services.h"

class TQtServices : public TServices {
 public:
  int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override;
  int ExecuteDialog(TDialog& dialog) override;
  void MessageBeep(unsigned type) override;
  bool WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long data) override;

  std::unique_ptr<TDC> OpenWindowSurface(TWindow& window) override;
  std::unique_ptr<TDC> OpenScreenSurface() override;
  void RepaintScreen(const TRect& rect) override;
  TSize ScreenSize() override;

  long long Time() override;
  void Sleep(int milliseconds) override;

  void SeedRandom(unsigned seed) override;
  int Rand() override;

 private:
  TQtScreenOverlay Screen;
  std::mt19937 Generator;
};
