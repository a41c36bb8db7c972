#include "calc/EntryLimits.h"

#include <cstdio>

#include "platform/LocalNumbers.h"
#include "platform/Translation.h"

namespace {

// A limit as printf's %g writes it, with the language's decimal separator.
std::string LimitText(float limit) {
  char text[20];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(limit));
  return LocalDecimals(text);
}

}  // namespace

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

std::string EntryRangeWarning(TQuantityKind kind) {
  const TEntryRange range = EntryRange(kind);
  // Translators: a message box's text, when the value typed is out of range: {1} is the smallest value
  // the quantity takes, {2} the largest, as "1e-24" and "1e+14" (1 times 10 to the minus 24, to the 14).
  return Filled(Translated("You must enter a number from {1} to {2} !!"), {LimitText(range.Min), LimitText(range.Max)});
}
