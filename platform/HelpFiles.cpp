#include "HelpFiles.h"

#include <strings.h>

#include <string>
#include <string_view>

#include "platform/ResourceFiles.h"
#include "platform/Resources.h"
#include "platform/Translation.h"

namespace {

struct THelpFile {
  const char* Name;
  const char* Page;
};

const THelpFile HelpFiles[] = {
    {"STOIKON.HLP", "help/stoikon.html"},
    {"WINHELP.HLP", "help/winhelp.html"},
};

// "help/stoikon.html" in German: "help/de/stoikon.html".
std::string TranslatedPage(std::string_view page, std::string_view language) {
  std::string_view folder = "help/";
  return std::string(folder) + std::string(language) + "/" + std::string(page.substr(folder.size()));
}

}  // namespace

const char* HelpPageOf(const char* file) {
  for (const THelpFile& help : HelpFiles) {
    if (strcasecmp(file, help.Name) != 0) continue;
    const TResourceFile* translated = FindResource(TranslatedPage(help.Page, CurrentLanguage()));
    return translated ? translated->Path : help.Page;
  }
  return nullptr;
}
