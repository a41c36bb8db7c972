#pragma once

// Private to the Qt side: the room a window's title bar needs.

#include <QString>

// Who draws the title bars of the program's windows.
enum class TTitleBarDrawer {
  // The desktop's window manager (X11 and the others): the title in the
  // desktop's title font, centred, a close button at one side.
  WindowManager,
  // Qt itself, on Wayland, where the compositors of Debian's desktops
  // leave decorations to the client: the title centred over the window,
  // the window icon at the left and close, maximize and minimize buttons at
  // the right whatever the window's flags.
  Qt,
};

// The drawer on the platform the program runs on.
TTitleBarDrawer RunningTitleBarDrawer();

// The narrowest client area across which drawer's title bar shows title
// whole.
int TitleBarWidth(const QString& title, TTitleBarDrawer drawer = RunningTitleBarDrawer());
