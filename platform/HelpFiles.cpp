#include "HelpFiles.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/ResourceFiles.h"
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

// The resource's own path, which lives as long as the program, or nullptr.
const char* ResourcePath(std::string_view path) {
  const TResourceFile* end = ResourceFiles + ResourceFileCount;
  const TResourceFile* found = std::find_if(ResourceFiles, end, [&](const TResourceFile& file) { return file.Path == path; });
  return found == end ? nullptr : found->Path;
}

// "help/stoikon.html" in German: "help/de/stoikon.html".
std::string TranslatedPage(std::string_view page, std::string_view language) {
  std::string_view folder = "help/";
  return std::string(folder) + std::string(language) + "/" + std::string(page.substr(folder.size()));
}

}  // namespace

const char* HelpPageOf(const char* file) {
  for (const THelpFile& help : HelpFiles) {
    if (strcasecmp(file, help.Name) != 0) continue;
    const char* translated = ResourcePath(TranslatedPage(help.Page, CurrentLanguage()));
    return translated ? translated : help.Page;
  }
  return nullptr;
}
