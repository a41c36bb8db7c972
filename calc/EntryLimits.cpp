#include "calc/EntryLimits.h"

#include <cstdio>

TEntryRange EntryRange(TQuantityKind kind) {
  switch (kind) {
    case KindMoles:
      return {1e-24f, 1e12f};
    case KindParticles:
      return {1.0f, 1e36f};
    case KindMass:
    case KindVolume:
      break;
  }
  return {1e-24f, 1e14f};
}

bool IsAcceptedEntry(TQuantityKind kind, float value) {
  const TEntryRange range = EntryRange(kind);
  // Written so that NaN fails too.
  return value >= range.Min && value <= range.Max;
}

void FormatEntryRangeWarning(char* text, TQuantityKind kind) {
  const TEntryRange range = EntryRange(kind);
  std::snprintf(text, 100, "You must enter a number from %g to %g !!", static_cast<double>(range.Min),
                static_cast<double>(range.Max));
}
