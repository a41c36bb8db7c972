#include "platform/LanguageChoice.h"

#include "platform/Translation.h"

std::vector<std::string> DesktopLanguages(const std::function<const char*(const char*)>& variable) {
  std::vector<std::string> languages;
  if (const char* list = variable("LANGUAGE")) {
    std::string codes = list;
    for (std::size_t start = 0; start <= codes.size();) {
      const std::size_t end = std::min(codes.find(':', start), codes.size());
      if (end > start) languages.push_back(codes.substr(start, end - start));
      start = end + 1;
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value && *value) {
      languages.emplace_back(value);
      break;
    }
  }
  return languages;
}

namespace {

bool IsEnglish(const std::string& code) {
  return code == "C" || code.starts_with("C.") || code == "POSIX" || code == "en" || code.starts_with("en_") ||
         code.starts_with("en-") || code.starts_with("en.");
}

}  // namespace

std::string ChosenLanguage(const std::optional<std::string>& commandLine, const std::vector<std::string>& preferred) {
  std::vector<std::string> codes = preferred;
  if (commandLine) codes.insert(codes.begin(), *commandLine);
  for (const std::string& code : codes) {
    if (IsEnglish(code)) return "en";
    if (std::string language = CatalogueLanguageFor(code); language != "en") return language;
  }
  return "en";
}
