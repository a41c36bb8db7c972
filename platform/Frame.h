#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Menu.h"
#include "Window.h"

class TApplication;
class TControlBar;
class TFramePeer;

// A top-level window with a menu, an icon and one client window filling its
// client area. Commands are offered to the client first, then to the frame,
// then to the frame's application; a command that none of them handles is
// disabled.
class TFrameWindow : public TWindow {
 public:
  TFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr);
  ~TFrameWindow() override;

  // The application that commands go to after the frame; set when the
  // application takes the frame as its main window.
  void SetApplication(TApplication* application) { Application = application; }
  TApplication* GetApplication() const { return Application; }

  void AssignMenu(const char* menuResourceName);
  TMenu* GetMenu() const { return Menu.get(); }
  // Shows the menu's changes on screen.
  void DrawMenuBar();

  void SetIcon(const char* iconResourceName);
  const std::string& GetIconName() const { return IconName; }

  // Makes window the client, shown, and hides the previous one, which stays
  // alive; returns the previous one.
  TWindow* SetClientWindow(TWindow* window);
  TWindow* GetClientWindow() const { return Client; }

  // The control bars laid out around the client; a plain frame has none.
  virtual const std::vector<TControlBar*>& GetDecorations() const;

  // Offers id along the command route; false when nobody handles it.
  bool RouteCommand(unsigned id);
  // Whether id is available on the command route now.
  bool RouteCommandEnable(unsigned id);
  // Brings every command item of the menu, popups included, and the
  // decorations' buttons up to date with the enablers. Run whenever the
  // program goes idle and before a popup opens, so what the model holds is
  // what the screen shows.
  virtual void IdleAction();

  // Asks the frame to close: CanClose decides; when it agrees the frame's
  // window goes and, for the application's main window, the message loop
  // ends with retVal.
  void CloseWindow(int retVal = 0);
  bool IsClosed() const { return Closed; }

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;
  TFramePeer* GetFramePeer() const { return FramePeer; }

 private:
  void EnableItems(const TMenu& menu);

  TApplication* Application = nullptr;
  TFramePeer* FramePeer = nullptr;  // owned as the window's peer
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
  const std::vector<TControlBar*>& GetDecorations() const override { return Decorations; }

  void IdleAction() override;

 private:
  std::vector<TControlBar*> Decorations;
};
