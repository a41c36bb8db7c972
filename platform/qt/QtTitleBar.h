#pragma once

// Private to the Qt side: the title bars of the program's dialogs and message
// boxes.

#include <QString>

class QWidget;

// Who draws a dialog's title bar.
enum class TTitleBarDrawer {
  // The desktop's window manager (X11 and the others): the title in the
  // desktop's title font, centred, a close button at one side.
  WindowManager,
  // The program, on Wayland. The compositors of Debian's desktops leave
  // decorations to the client, and Qt's own title bar there has maximize and
  // minimize buttons whatever the window's flags; a modal minimized on a
  // desktop without a task bar cannot be had back. The program's bar has
  // the title centred and a close button at the right.
  Program,
};

// The drawer on the platform the program runs on.
TTitleBarDrawer RunningTitleBarDrawer();

// The narrowest window across which drawer's title bar shows title whole.
int TitleBarWidth(const QString& title, TTitleBarDrawer drawer = RunningTitleBarDrawer());

// The height of the program's own title bar.
int OwnTitleBarHeight();

// Gives window, not yet shown, the program's own title bar along the top
// OwnTitleBarHeight() pixels, which the window's contents leave free: its
// window system frame goes, the bar shows the window title, closes the
// window from its button and moves it when dragged.
void GiveOwnTitleBar(QWidget& window);
