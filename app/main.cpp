#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>

#include "app/Program.h"
#include "platform/qt/QtServices.h"

namespace {

// What the terminal gets instead of a window, and the exit status after it.
struct TCommandLineAnswer {
  int ExitCode;
  QString Text;
};

constexpr int UsageExitCode = 2;

// The program takes only --help and --version; Qt's own options must be out
// of arguments (the first is the program) by the time they come here. No
// answer means: start as usual.
std::optional<TCommandLineAnswer> ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Stoikon, a tutor for the mole concept of chemistry."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();

  if (!parser.parse(arguments))
    return TCommandLineAnswer{UsageExitCode, parser.errorText() + u'\n' + parser.helpText()};
  if (!parser.positionalArguments().isEmpty()) {
    QString unexpected = QStringLiteral("Unexpected argument '%1'.\n").arg(parser.positionalArguments().first());
    return TCommandLineAnswer{UsageExitCode, unexpected + parser.helpText()};
  }
  if (parser.isSet(help)) return TCommandLineAnswer{0, parser.helpText()};
  if (parser.isSet(version)) {
    QString name = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
    return TCommandLineAnswer{0, name + u'\n'};
  }
  return std::nullopt;
}

int Answer(const TCommandLineAnswer& answer) {
  std::fputs(answer.Text.toLocal8Bit().constData(), answer.ExitCode == 0 ? stdout : stderr);
  return answer.ExitCode;
}

QStringList ProgramArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Also the window class on X11, which the desktop entry's StartupWMClass
  // names, whatever the program file is called.
  QCoreApplication::setApplicationName(QStringLiteral("stoikon"));
  QCoreApplication::setApplicationVersion(QStringLiteral(STOIKON_VERSION));
  // Help and version need no screen: a core application answers them before
  // Qt looks for one. Anything unknown may yet be one of Qt's own options and
  // waits for the second look.
  if (auto answer = ParseCommandLine(ProgramArguments(argc, argv)); answer && answer->ExitCode == 0) {
    QCoreApplication terminalOnly(argc, argv);  // names the program in the usage line
    return Answer(*ParseCommandLine(QCoreApplication::arguments()));
  }

  QApplication qtApplication(argc, argv);
  if (auto answer = ParseCommandLine(QCoreApplication::arguments())) return Answer(*answer);
  // Task bars and docks match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(STOIKON_APP_ID));
  TQtServices services;
  return RunStoikon(services);
}
