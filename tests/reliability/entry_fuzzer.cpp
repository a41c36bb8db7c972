#include <cstdio>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "tests/reliability/EntryCase.h"

// A picture is decoded again once none of its bitmaps is in use, and every
// entry and calculation opens a dialog with the OK and Cancel glyphs (20 and
// 24): kept in use for the whole run, they are decoded once instead of in
// every dialog, which took half of the time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const TBitmap okAndCancel[] = {TBitmap(20), TBitmap(24)};
  (void)okAndCancel;
  return 0;
}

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
