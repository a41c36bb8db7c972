#pragma once

#include <memory>

#include "DC.h"
#include "Geometry.h"
#include "TextMeasure.h"
#include "ViewSettings.h"

class TWindow;
class TDialog;
class TFrameWindow;
class TControlBar;
class TWindowPeer;
class TFramePeer;
class TControlBarPeer;
class TMessageLoopPeer;

// Message box icons and beep sounds.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// Help viewer commands.
inline constexpr unsigned HELP_QUIT = 2;
inline constexpr unsigned HELP_CONTENTS = 3;

// Largest value of Rand().
inline constexpr int RAND_LIMIT = 2147483647;

// The modal and system services, and the factory of the peers. The
// program installs the real ones; tests install a scripted fake, whose
// windows have no peers and stay headless.
class TServices {
 public:
  virtual ~TServices() = default;

  // The peers of created windows and of the running application; nullptr
  // leaves the object headless.
  virtual std::unique_ptr<TWindowPeer> MakeWindowPeer(TWindow& window) = 0;
  virtual std::unique_ptr<TFramePeer> MakeFramePeer(TFrameWindow& frame) = 0;
  virtual std::unique_ptr<TControlBarPeer> MakeControlBarPeer(TControlBar& bar) = 0;
  virtual std::unique_ptr<TMessageLoopPeer> MakeMessageLoop() = 0;
  // Gives the controls of every dialog the raised and sunken 3-D look.
  virtual void UseThreeDLook() = 0;

  // A modal message box with one OK button; returns IDOK.
  virtual int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) = 0;
  // Runs dialog modally; 1 after OK, 2 after Cancel.
  virtual int ExecuteDialog(TDialog& dialog) = 0;
  virtual void MessageBeep(unsigned type) = 0;
  // The help viewer; the result tells whether it did what was asked.
  virtual bool WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long data) = 0;

  // A surface on the window's client area, for drawing outside Paint: it
  // draws onto the window's picture (TWindow::OpenPictureSurface).
  virtual std::unique_ptr<TDC> OpenWindowSurface(TWindow& window) = 0;
  // How recorded text is measured: as the screen draws it.
  virtual const TTextMeasure& TextMeasure() = 0;
  // A surface on the whole screen.
  virtual std::unique_ptr<TDC> OpenScreenSurface() = 0;
  // Has every window repaint what lies in rect of the screen.
  virtual void RepaintScreen(const TRect& rect) = 0;
  virtual TSize ScreenSize() = 0;

  // The view choices kept from the last run, and keeping them for the next.
  virtual TViewSettings LoadViewSettings() = 0;
  virtual void SaveViewSettings(const TViewSettings& settings) = 0;
  // The window's picture onto the clipboard, and onto a printer the user
  // picks; PrintPicture tells whether it printed.
  virtual void CopyPicture(const TWindow& window) = 0;
  virtual bool PrintPicture(TWindow& window) = 0;

  // Calendar time in whole seconds.
  virtual long long Time() = 0;
  // Sleeps without handling any message.
  virtual void Sleep(int milliseconds) = 0;

  virtual void SeedRandom(unsigned seed) = 0;
  // A pseudo-random integer from 0 to RAND_LIMIT.
  virtual int Rand() = 0;
};

// The installed services. InstallServices returns the ones installed before.
// They are the one process-wide object: every model object reaches its
// services through them, the windows of a test that has no application too.
TServices& Services();
TServices* InstallServices(TServices* services);
