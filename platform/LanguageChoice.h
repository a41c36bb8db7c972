#pragma once

// Which language the program speaks: the one the student's desktop or
// browser asks for, unless the command line names one.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The languages a desktop asks for, first choice first, as gettext reads
// them: the list of LANGUAGE (codes split by ':'), then the first of
// LC_ALL, LC_MESSAGES and LANG that is set. LANGUAGE is read whatever the
// locale, so that LANGUAGE=de alone gives German on a bare "C" system.
std::vector<std::string> DesktopLanguages(const std::function<const char*(const char*)>& variable);

// The catalogue language ("de", "pt_BR") or "en" for the first of the
// preferred codes that is English ("en", "C", "POSIX") or has a catalogue;
// "en" when none is. A command-line code goes before them all.
std::string ChosenLanguage(const std::optional<std::string>& commandLine, const std::vector<std::string>& preferred);
