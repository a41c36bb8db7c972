#include "platform/qt/QtViewSettings.h"

#include <QGuiApplication>
#include <QSettings>

namespace {

const QString ZoomKey = QStringLiteral("view/zoom");
const QString FitKey = QStringLiteral("view/fitToWindow");
const QString ContrastKey = QStringLiteral("view/highContrast");

// Kept in one file named by the application id the desktop knows the
// program by, or by its name where none is set.
QString StoreName() {
  QString id = QGuiApplication::desktopFileName();
  return id.isEmpty() ? QCoreApplication::applicationName() : id;
}

}  // namespace

TViewSettings LoadKeptViewSettings() {
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, StoreName());
  TViewSettings settings;
  // A zoom written by hand that is no step is taken as the actual size by
  // the frame's view, as any kept choice is.
  settings.ZoomPercent = store.value(ZoomKey, settings.ZoomPercent).toInt();
  settings.FitToWindow = store.value(FitKey, false).toBool();
  settings.HighContrast = store.value(ContrastKey, false).toBool();
  return settings;
}

void KeepViewSettings(const TViewSettings& settings) {
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, StoreName());
  store.setValue(ZoomKey, settings.ZoomPercent);
  store.setValue(FitKey, settings.FitToWindow);
  store.setValue(ContrastKey, settings.HighContrast);
}
