#include "HelpFiles.h"

#include <strings.h>

namespace {

struct THelpFile {
  const char* Name;
  const char* Page;
};

const THelpFile HelpFiles[] = {
    {"STOIKON.HLP", "help/stoikon.html"},
    {"WINHELP.HLP", "help/winhelp.html"},
};

}  // namespace

const char* HelpPageOf(const char* file) {
  for (const THelpFile& help : HelpFiles) {
    if (strcasecmp(file, help.Name) == 0) return help.Page;
  }
  return nullptr;
}
