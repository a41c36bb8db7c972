#pragma once

// Qt's own texts (the command line's "Usage:" and its errors, a line
// edit's context menu, the print dialog) in the language in use, from the
// translations Debian ships with Qt (qt6-translations-l10n) where they are
// installed; where they are not, Qt speaks its English.

#include <QTranslator>

// Installs the translation into the running application while it lives.
class TQtTranslations {
 public:
  TQtTranslations();
  ~TQtTranslations();
  TQtTranslations(const TQtTranslations&) = delete;
  TQtTranslations& operator=(const TQtTranslations&) = delete;

 private:
  QTranslator Translator;
  bool Installed = false;
};
