#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

#include "platform/Translation.h"

TQtTranslations::TQtTranslations() {
  const char* language = CurrentLanguage();
  if (std::strcmp(language, "en") == 0) return;
  Installed = Translator.load(QLocale(QString::fromLatin1(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
              QCoreApplication::installTranslator(&Translator);
}

TQtTranslations::~TQtTranslations() {
  if (Installed) QCoreApplication::removeTranslator(&Translator);
}
