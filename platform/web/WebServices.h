#pragma once

// The browser side's one factory: the real modal and system services on a
// web page, and the maker of every peer. It owns what the peers share (the
// registry of peers, the text measure, the screen's picture), so nothing of
// the browser side is process-wide. Each service passes on to the page's
// script (web/*.js) through WebPage.h.

#include <memory>
#include <optional>
#include <random>

#include "platform/DisplayList.h"
#include "platform/Services.h"
#include "platform/web/WebFonts.h"
#include "platform/web/WebPeers.h"

class TWebServices : public TServices {
 public:
  // fixedSeed, when given, replaces every seed the program asks for: a run
  // that draws the same questions again.
  explicit TWebServices(std::optional<unsigned> fixedSeed = std::nullopt);
  ~TWebServices() override;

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
  std::unique_ptr<TDC> OpenScreenSurface() override;
  void RepaintScreen(const TRect& rect) override;
  TSize ScreenSize() override;

  TViewSettings LoadViewSettings() override;
  void SaveViewSettings(const TViewSettings& settings) override;
  void CopyPicture(const TWindow& window) override;
  bool PrintPicture(TWindow& window) override;

  long long Time() override;
  void Sleep(int milliseconds) override;
  void SeedRandom(unsigned seed) override;
  int Rand() override;

 private:
  // The page is brought up to date before the program waits for anything.
  void Flush();

  TWebPeers Peers;
  TWebTextMeasure Measure;
  // What was drawn onto the screen over the page, until the windows cover it.
  std::shared_ptr<TDisplayList> Screen = std::make_shared<TDisplayList>();
  bool ScreenStale = false;
  std::optional<unsigned> FixedSeed;
  std::mt19937 Generator;
};
