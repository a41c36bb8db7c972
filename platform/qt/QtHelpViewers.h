#pragma once

// Private to the Qt side: the program's help viewer.

#include <QPointer>
#include <map>

class QTextBrowser;
class QWidget;

// One viewer window per help file: HELP_CONTENTS opens a file's contents,
// HELP_QUIT closes that file's viewer. A closed viewer is kept to be shown
// again; viewers go with this object.
//
// In a viewer, Escape and Ctrl+W close it, and Alt+X, the frame's Exit key,
// closes the owner's window as Exit does: the keyboard stays with a help
// window that the student reads beside the program.
class TQtHelpViewers {
 public:
  TQtHelpViewers() = default;
  ~TQtHelpViewers();
  TQtHelpViewers(const TQtHelpViewers&) = delete;
  TQtHelpViewers& operator=(const TQtHelpViewers&) = delete;

  // False for a file or command this viewer does not know.
  bool WinHelp(QWidget* owner, const char* file, unsigned command);

 private:
  // By the help file's page (platform/HelpFiles.h), one string per file.
  std::map<const char*, QPointer<QTextBrowser>> Viewers;
};
