#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Commands.h"

class TFrameWindow;
class TMessageLoopPeer;

// One key of an accelerator table and the command it sends.
struct TAccelerator {
  enum TKind { VirtualKey, Character };
  TKind Kind = VirtualKey;
  int Key = 0;         // virtual-key code (VK_F2 = 0x71) or character code
  bool Alt = false;
  bool Control = false;
  bool Shift = false;
  unsigned Command = 0;
};

inline constexpr int VK_F2 = 0x71;

// Loads an accelerator table from the program's resources; throws
// std::runtime_error when there is no such resource.
std::vector<TAccelerator> LoadAccelerators(const char* resourceName);

// The application: its name, main window, accelerators and message loop.
class TApplication : public TCommandTarget {
 public:
  explicit TApplication(const char* name);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& GetName() const { return Name; }

  // Instance start-up and the message loop, made by the installed services,
  // until the main window has closed; returns the exit code. Under services
  // that make no loop, Run returns once start-up is done.
  int Run();
  // Ends the message loop of Run with exitCode; nothing outside Run.
  void QuitMessageLoop(int exitCode);

  virtual void InitMainWindow();
  // Calls InitMainWindow, creates the main window and shows it.
  virtual void InitInstance();

  void SetMainWindow(TFrameWindow* window);
  TFrameWindow* GetMainWindow() const { return MainWindow.get(); }

  void SetAccelerators(std::vector<TAccelerator> table);
  const std::vector<TAccelerator>& GetAccelerators() const { return Accelerators; }
  // The command that key sends through the accelerator table, or 0.
  unsigned TranslateAccelerator(const TAccelerator& key) const;

  // Gives the application's dialogs and controls the 3-D look (through
  // the installed services); without it they keep the desktop's own look.
  void EnableCtl3d(bool enable = true);

  // The show state the program was started with.
  int GetCmdShow() const { return CmdShow; }

 private:
  std::string Name;
  std::unique_ptr<TFrameWindow> MainWindow;
  std::vector<TAccelerator> Accelerators;
  std::unique_ptr<TMessageLoopPeer> MessageLoop;
  int CmdShow;
};
