#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Menu.h"
#include "Window.h"

class TControlBar;

// A top-level window with a menu, an icon and one client window filling its
// client area. Commands are offered to the client first, then to the frame,
// then to the application; a command that none of them handles is disabled.
class TFrameWindow : public TWindow {
 public:
  TFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr);
  ~TFrameWindow() override;

  void AssignMenu(const char* menuResourceName);
  TMenu* GetMenu() const { return Menu.get(); }
  // Shows the menu's changes on screen.
  void DrawMenuBar();

  void SetIcon(const char* iconResourceName);
  const std::string& GetIconName() const { return IconName; }

  // Makes window the client and returns the previous one, which stays alive.
  TWindow* SetClientWindow(TWindow* window);
  TWindow* GetClientWindow() const { return Client; }

  // Offers id along the command route; false when nobody handles it.
  bool RouteCommand(unsigned id);
  // Whether id is available on the command route now.
  bool RouteCommandEnable(unsigned id);
  // Brings the menu bar's command items and the decorations' buttons up to
  // date with the enablers; run whenever the program goes idle.
  virtual void IdleAction();

  // Asks the frame to close: CanClose decides; when it agrees the frame's
  // window goes and the message loop ends with retVal.
  void CloseWindow(int retVal = 0);
  bool IsClosed() const { return Closed; }

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;

 private:
  std::unique_ptr<TMenu> Menu;
  std::string IconName;
  TWindow* Client;
  bool Closed = false;
};

// A frame that lays out decorations (here control bars at the top) around
// its client.
class TDecoratedFrame : public TFrameWindow {
 public:
  enum TLocation { Top, Bottom, Left, Right };

  TDecoratedFrame(TWindow* parent, const char* title, TWindow* client = nullptr,
                  bool trackMenuSelection = false);

  void Insert(TControlBar& decoration, TLocation location = Top);
  const std::vector<TControlBar*>& GetDecorations() const { return Decorations; }

  void IdleAction() override;

 private:
  std::vector<TControlBar*> Decorations;
};
