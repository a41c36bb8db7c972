#pragma once

// The Qt side's one factory: the real modal and system services, and the
// maker of every peer. It owns what the peers share (fonts, which widget
// shows which window, help viewers, the screen overlay), so nothing of the
// Qt side is process-wide. Make it after the Qt application object and let
// it go before that does.

#include <memory>
#include <random>

#include "platform/Services.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtHelpViewers.h"
#include "platform/qt/QtScreenOverlay.h"
#include "platform/qt/QtTextMeasure.h"
#include "platform/qt/QtWidgetPeer.h"

class TQtServices : public TServices {
 public:
  TQtServices();
  ~TQtServices() override;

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

  // The widget that shows window, or nullptr for one without a peer.
  QWidget* WidgetOf(const TWindow* window) const { return Widgets.WidgetOf(window); }
  TQtFonts& Fonts() { return FontSet; }
  const TQtScreenOverlay& Screen() const { return Overlay; }

 private:
  TQtFonts FontSet;
  TQtTextMeasure Measure;
  TQtPeerWidgets Widgets;
  TQtHelpViewers Help;
  TQtScreenOverlay Overlay;
  std::mt19937 Generator;
};
