#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Accessible.h"
#include "Color.h"
#include "Commands.h"
#include "DC.h"
#include "DisplayList.h"
#include "Geometry.h"
#include "Palette.h"
#include "ViewSettings.h"

// Show states.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// Modifier keys passed with mouse and key messages.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;

// Key codes of key messages, as the old API numbers them.
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;

class TWindowPeer;

// A window: a model of its state that the program works on, and, once
// created, the peer that the installed services make to show it. Windows
// without a peer (never created, or under services that make none) keep
// working: invalidations are recorded and the program's drawing goes
// through the installed services.
class TWindow : public TCommandTarget {
 public:
  explicit TWindow(TWindow* parent, const char* title = nullptr);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TWindow* GetParent() const { return Parent; }
  // Also the name a screen reader gives the window.
  const std::string& GetTitle() const { return Title; }
  void SetTitle(std::string title);
  const std::vector<TWindow*>& GetChildren() const { return Children; }

  // Makes the window's peer and creates its children, then runs SetupWindow.
  void Create();
  bool IsCreated() const { return Created; }
  TWindowPeer* GetPeer() const { return Peer.get(); }

  // Called once the window exists, before it is first shown.
  virtual void SetupWindow();
  // Draws the whole window from its fields.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  // Asked before the window closes.
  virtual bool CanClose();
  virtual void EvLButtonUp(unsigned modKeys, const TPoint& point);
  // A key pressed while the window has the keyboard focus; modKeys holds
  // MK_SHIFT and MK_CONTROL.
  virtual void EvKeyDown(unsigned key, unsigned modKeys);

  // What a screen reader finds in the window, in reading order; none by default.
  virtual std::vector<TAccessibleItem> GetAccessibleItems() const;
  // A reader pressed item index of GetAccessibleItems: a button acts as a
  // click on it does. Nothing by default.
  virtual void PressAccessibleItem(size_t index);
  // Tells a screen reader's user, in words, what an action changed on the
  // window, without moving the keyboard focus.
  void Announce(std::string text);
  // The latest announcement, and how many there have been.
  const std::string& GetAnnouncement() const { return Announcement; }
  unsigned GetAnnouncements() const { return Announcements; }

  // Asks for the keyboard focus. The peer gives it whenever the count of
  // requests has grown since it last looked.
  void SetFocus();
  unsigned GetFocusRequests() const { return FocusRequests; }

  // Asks for a repaint of the whole client area; with erase the area is
  // first filled with the window's background colour.
  void Invalidate(bool erase = true);
  // A repaint that has been asked for and not yet carried out.
  bool IsInvalid() const { return InvalidPending; }
  bool IsErasePending() const { return ErasePending; }
  // Carries out a pending repaint onto the picture: called by the peer, or
  // by a test driving a window that has no peer.
  void PaintInvalid();

  // What the window shows: every drawing since the last erasing repaint, in
  // the window's own (logical) coordinates, kept so that the peer can show
  // it again at any scale and in any palette. What was drawn outside Paint
  // stays until an erasing repaint.
  const TDisplayList& Picture() const { return *PictureOps; }
  // Counts the erasing repaints; none yet: the window was never painted.
  unsigned PictureErasures() const { return Erasures; }
  // A surface that draws onto the picture; TWindowDC opens one through the
  // installed services.
  std::unique_ptr<TDC> OpenPictureSurface();

  // How the picture is shown: settings's zoom, or the page of logical size
  // page fitted to the client area, in settings's palette.
  void SetView(const TViewSettings& settings, TSize page);
  const TViewSettings& GetView() const { return View; }
  // Screen pixels per logical pixel, before the desktop's own scaling.
  double ViewScale() const;
  const TPalette& ViewPalette() const { return TPalette::For(View.HighContrast); }
  // A point on the client area, in screen pixels, in logical coordinates.
  TPoint ToLogical(double x, double y) const;

  void ShowWindow(int cmdShow);
  bool IsWindowVisible() const { return Visible; }

  TColor GetBackgroundColor() const { return Background; }
  // In logical coordinates: the client area's screen size over the view's scale.
  TRect GetClientRect() const;

  // The initial position and size.
  struct TAttr {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
  } Attr;

 protected:
  // Makes the peer of this window's role; frames and control bars make their own.
  virtual std::unique_ptr<TWindowPeer> MakePeer();

 private:
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  TWindow* Parent;
  std::string Title;
  std::vector<TWindow*> Children;
  std::unique_ptr<TWindowPeer> Peer;
  bool Created = false;
  bool InvalidPending = false;
  bool ErasePending = false;
  bool Visible = false;
  unsigned FocusRequests = 0;
  std::string Announcement;
  unsigned Announcements = 0;
  TColor Background = TColor::White;
  std::shared_ptr<TDisplayList> PictureOps = std::make_shared<TDisplayList>();
  unsigned Erasures = 0;
  TViewSettings View;
  TSize Page;
};
