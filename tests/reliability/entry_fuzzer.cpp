#include <cstdio>
#include <cstdlib>

#include "tests/reliability/EntryCase.h"

// libFuzzer's entry: a broken property is reported and stops the run, as a
// sanitizer report does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = RunEntryCase(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "entry case failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
