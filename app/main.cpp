#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Program.h"
#include "platform/Catalogs.h"
#include "platform/LanguageChoice.h"
#include "platform/Translation.h"
#include "platform/ViewSettings.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtTranslations.h"

namespace {

constexpr int UsageExitCode = 2;
constexpr int NoDisplayExitCode = 1;

// Translators: printed on a terminal; DISPLAY and WAYLAND_DISPLAY are the names of settings, as they are.
constexpr const char* NoDisplayText =
    ForTranslation("stoikon: no display found: run it on a desktop, or set DISPLAY or WAYLAND_DISPLAY");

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

QString Text(const char* text) { return QString::fromUtf8(text); }

// A list as a sentence writes it: "100, 125, ... or 400".
QString OrList(QStringList items) {
  QString last = items.takeLast();
  // Translators: the last two items of a list ("100, 125, 150 or 400"); {1} is all the items before the last.
  return QString::fromStdString(Filled(Translated("{1} or {2}"), {items.join(QStringLiteral(", ")).toStdString(),
                                                                   last.toStdString()}));
}

QString ZoomStepList() {
  QStringList steps;
  for (int step : TViewSettings::ZoomSteps) steps << QString::number(step);
  return OrList(steps);
}

// The languages the program speaks: English and each catalogue's.
QString LanguageList() {
  QStringList codes{QStringLiteral("en")};
  for (std::size_t i = 0; i < CatalogCount; ++i) codes << QString::fromLatin1(Catalogs[i].Language);
  return OrList(codes);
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

QCommandLineOption Added(QCommandLineParser& parser, const QCommandLineOption& option) {
  parser.addOption(option);
  return option;
}

// The program's options in the order the help lists them, their
// descriptions in the language in use, and Qt's own, unlisted.
// Single-dash words are options, as Qt's are.
struct TOptions {
  TOptions()
      : Help(Added(Parser, {{QStringLiteral("h"), QStringLiteral("help")},
                            Text(Translated("Displays help on commandline options."))})),
        Version(Parser.addVersionOption()),
        // For this run only, over the choices kept from the last one.
        Zoom(Added(Parser,
                   {QStringLiteral("zoom"),
                    QString::fromStdString(Filled(Translated("Starts zoomed to PERCENT, one of {1}, or fitted to the window."),
                                                  {ZoomStepList().toStdString()})),
                    // Translators: what --zoom takes: PERCENT names the number, "fit" is typed as it is.
                    Text(Translated("PERCENT|fit"))})),
        HighContrast(Added(Parser, {QStringLiteral("high-contrast"), Text(Translated("Starts in high contrast."))})),
        Language(Added(Parser, {QStringLiteral("lang"),
                                QString::fromStdString(Filled(
                                    Translated("Speaks the language CODE, one of {1}, instead of the desktop's."),
                                    {LanguageList().toStdString()})),
                                // Translators: what --lang takes, a language's code.
                                Text(Translated("CODE"))})) {
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(Text(Translated("Stoikon, a tutor for the mole concept of chemistry.")));
    for (const TQtOption& qt : QtOptions) {
      QCommandLineOption option(QString::fromLatin1(qt.Name));
      if (qt.ValueName) option.setValueName(QString::fromLatin1(qt.ValueName));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      Parser.addOption(option);
    }
  }

  QCommandLineParser Parser;
  const QCommandLineOption Help;
  const QCommandLineOption Version;
  const QCommandLineOption Zoom;
  const QCommandLineOption HighContrast;
  const QCommandLineOption Language;
};

// The language --lang asks for, read before anything is said: an empty
// one is none (the reading proper refuses it).
std::optional<std::string> LanguageAsked(const QStringList& arguments) {
  TOptions options;
  options.Parser.parse(arguments);
  QString code = options.Parser.value(options.Language);
  if (code.isEmpty()) return std::nullopt;
  return code.toStdString();
}

// Needs an application object for the program's name in the usage line,
// but no window system.
TCommandLine ParseCommandLine(const QStringList& arguments) {
  TOptions options;
  QCommandLineParser& parser = options.Parser;
  TCommandLine line;
  auto usageError = [&](const QString& error) {
    line.Answer = TCommandLineAnswer{UsageExitCode, error + u'\n' + parser.helpText()};
    return line;
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(QString::fromStdString(
        Filled(Translated("Unexpected argument '{1}'."), {parser.positionalArguments().first().toStdString()})));
  }
  if (parser.isSet(options.Language) && parser.value(options.Language).isEmpty()) {
    return usageError(QString::fromStdString(
        Filled(Translated("Missing language code after '--lang': give one of {1}."), {LanguageList().toStdString()})));
  }
  if (parser.isSet(options.Zoom)) {
    std::optional<TViewOverride> view = ZoomOverride(parser.value(options.Zoom));
    if (!view) {
      return usageError(QString::fromStdString(Filled(Translated("Invalid zoom '{1}': give one of {2}, or fit."),
                                                      {parser.value(options.Zoom).toStdString(),
                                                       ZoomStepList().toStdString()})));
    }
    line.View = *view;
  }
  line.View.HighContrast = parser.isSet(options.HighContrast);
  line.NamesDisplay = parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
  if (parser.isSet(options.Help)) {
    line.Answer = TCommandLineAnswer{0, parser.helpText()};
  } else if (parser.isSet(options.Version)) {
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
    // The language first, so that every answer is in it: the one --lang
    // names (English for one without a catalogue), else the desktop's.
    QCoreApplication terminalOnly(argc, argv);
    std::optional<std::string> asked = LanguageAsked(QCoreApplication::arguments());
    UseLanguage(ChosenLanguage(asked, asked ? std::vector<std::string>{} : DesktopLanguages(std::getenv)));
    TQtTranslations qtTexts;
    line = ParseCommandLine(QCoreApplication::arguments());
  }
  if (line.Answer) return Answer(*line.Answer);
  if (!DisplayFound(line)) {
    std::fprintf(stderr, "%s\n", Translated(NoDisplayText));
    return NoDisplayExitCode;
  }

  QApplication qtApplication(argc, argv);
  TQtTranslations qtTexts;
  // Task bars and docks match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(STOIKON_APP_ID));
  TQtServices services;
  return RunStoikon(services, line.View);
}
