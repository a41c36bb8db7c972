#pragma once

// The program's resource files, built into it: the table that
// platform/EmbedResources.cmake writes from resources/ at build time,
// sorted by path. Read them through Resources.h.

#include <cstddef>

struct TResourceFile {
  const char* Path;  // under resources/, as "dialogs/AUTO.json"
  const unsigned char* Bytes;
  std::size_t Size;
};

extern const TResourceFile ResourceFiles[];
extern const std::size_t ResourceFileCount;
