#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "app/Program.h"
#include "platform/ViewSettings.h"
#include "platform/qt/QtServices.h"

namespace {

constexpr int UsageExitCode = 2;
constexpr int NoDisplayExitCode = 1;

constexpr const char* NoDisplayText =
    "stoikon: no display found: run it on a desktop, or set DISPLAY or WAYLAND_DISPLAY\n";

// What the terminal gets instead of a window, and the exit status after it.
struct TCommandLineAnswer {
  int ExitCode;
  QString Text;
};

// The command line read: an answer to print instead of starting, or the
// choices of a run that starts.
struct TCommandLine {
  std::optional<TCommandLineAnswer> Answer;
  TViewOverride View;
  bool NamesDisplay = false;  // -platform or -display: Qt is told where to show the window
};

// Qt's own options, as QCoreApplication, QGuiApplication, QApplication and
// the X11 platform take them out of the arguments. They are known here so
// that the command line is checked before any window system is looked for;
// Qt acts on them once the application object is made. No value name: the
// option is a switch.
struct TQtOption {
  const char* Name;
  const char* ValueName;
};

const TQtOption QtOptions[] = {
    {"platform", "name"},      {"platformpluginpath", "path"}, {"platformtheme", "name"}, {"plugin", "name"},
    {"qwindowgeometry", "geometry"}, {"qwindowicon", "icon"},  {"qwindowtitle", "title"}, {"session", "id"},
    {"style", "name"},         {"stylesheet", "file"},         {"qmljsdebugger", "options"},
    {"display", "name"},       {"geometry", "geometry"},       {"title", "title"},        {"icon", "icon"},
    {"name", "name"},          {"visual", "id"},               {"reverse", nullptr},      {"widgetcount", nullptr},
    {"testability", nullptr},  {"nograb", nullptr},            {"dograb", nullptr},
};

// "100, 125, ... or 400".
QString ZoomStepList() {
  QStringList steps;
  for (int step : TViewSettings::ZoomSteps) steps << QString::number(step);
  QString last = steps.takeLast();
  return steps.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The zoom of --zoom: a step exactly as the list writes it, or fit.
std::optional<TViewOverride> ZoomOverride(const QString& value) {
  TViewOverride view;
  if (value == QStringLiteral("fit")) {
    view.FitToWindow = true;
    return view;
  }
  for (int step : TViewSettings::ZoomSteps) {
    if (value == QString::number(step)) {
      view.ZoomPercent = step;
      return view;
    }
  }
  return std::nullopt;
}

// Needs an application object for the program's name in the usage line,
// but no window system: single-dash words are options, as Qt's are.
TCommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("Stoikon, a tutor for the mole concept of chemistry."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  // For this run only, over the choices kept from the last one.
  const QCommandLineOption zoom(
      QStringLiteral("zoom"),
      QStringLiteral("Starts zoomed to PERCENT, one of %1, or fitted to the window.").arg(ZoomStepList()),
      QStringLiteral("PERCENT|fit"));
  parser.addOption(zoom);
  const QCommandLineOption highContrast(QStringLiteral("high-contrast"), QStringLiteral("Starts in high contrast."));
  parser.addOption(highContrast);
  for (const TQtOption& qt : QtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.Name));
    if (qt.ValueName) option.setValueName(QString::fromLatin1(qt.ValueName));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  TCommandLine line;
  auto usageError = [&](const QString& error) {
    line.Answer = TCommandLineAnswer{UsageExitCode, error + u'\n' + parser.helpText()};
    return line;
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return usageError(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  if (parser.isSet(zoom)) {
    std::optional<TViewOverride> view = ZoomOverride(parser.value(zoom));
    if (!view)
      return usageError(QStringLiteral("Invalid zoom '%1': give one of %2, or fit.").arg(parser.value(zoom), ZoomStepList()));
    line.View = *view;
  }
  line.View.HighContrast = parser.isSet(highContrast);
  line.NamesDisplay = parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
  if (parser.isSet(help)) {
    line.Answer = TCommandLineAnswer{0, parser.helpText()};
  } else if (parser.isSet(version)) {
    QString name = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
    line.Answer = TCommandLineAnswer{0, name + u'\n'};
  }
  return line;
}

int Answer(const TCommandLineAnswer& answer) {
  std::fputs(answer.Text.toLocal8Bit().constData(), answer.ExitCode == 0 ? stdout : stderr);
  return answer.ExitCode;
}

// Without any of these Qt finds no window system and aborts the program.
bool DisplayFound(const TCommandLine& line) {
  if (line.NamesDisplay) return true;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Also the window class on X11, which the desktop entry's StartupWMClass
  // names, whatever the program file is called.
  QCoreApplication::setApplicationName(QStringLiteral("stoikon"));
  QCoreApplication::setApplicationVersion(QStringLiteral(STOIKON_VERSION));
  TCommandLine line;
  {
    // A core application reads the command line without a window system,
    // so that help, the version and a mistake are answered on a terminal.
    QCoreApplication terminalOnly(argc, argv);
    line = ParseCommandLine(QCoreApplication::arguments());
  }
  if (line.Answer) return Answer(*line.Answer);
  if (!DisplayFound(line)) {
    std::fputs(NoDisplayText, stderr);
    return NoDisplayExitCode;
  }

  QApplication qtApplication(argc, argv);
  // Task bars and docks match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(STOIKON_APP_ID));
  TQtServices services;
  return RunStoikon(services, line.View);
}
