#pragma once

// Private to the Qt side: the program's help viewer.

#include <QPointer>
#include <map>

class QTextBrowser;
class QWidget;
struct THelpFile;

// One viewer window per help file: HELP_CONTENTS opens a file's contents,
// HELP_QUIT closes that file's viewer. Viewers still open go with this object.
class TQtHelpViewers {
 public:
  TQtHelpViewers() = default;
  ~TQtHelpViewers();
  TQtHelpViewers(const TQtHelpViewers&) = delete;
  TQtHelpViewers& operator=(const TQtHelpViewers&) = delete;

  // False for a file or command this viewer does not know.
  bool WinHelp(QWidget* owner, const char* file, unsigned command);

 private:
  std::map<const THelpFile*, QPointer<QTextBrowser>> Viewers;
};
