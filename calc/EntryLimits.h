#pragma once

#include <string>

#include "calc/QuantityKind.h"

// The values a student may give, by quantity kind. Every quantity worked out
// from one of them, for the lightest (2.016 g/mol) and the heaviest
// (105.99 g/mol) substance, stays well inside the normal float range
// (1.2e-38 to 3.4e38), so no calculation can overflow or underflow to zero:
//   mass       1e-24 g to 1e14 g      gives 9.4e-27 mol to 3.0e37 particles
//   moles      1e-24 mol to 1e12 mol  gives 0.602 to 6.02e35 particles
//   particles  1 to 1e36              gives 1.66e-24 mol to 1.76e14 g
//   volume     1e-24 l to 1e14 l      gives 4.5e-26 mol to 2.7e36 particles
// The lower limits lie far below anything a balance weighs; a particle count
// starts at one particle.
struct TEntryRange {
  float Min;
  float Max;
};

TEntryRange EntryRange(TQuantityKind kind);

// Whether value may be stored as a given quantity of the kind. Refuses
// negative, zero, non-finite and out-of-range values.
bool IsAcceptedEntry(TQuantityKind kind, float value);

// The warning shown for a non-zero value that is refused, in the student's
// language.
std::string EntryRangeWarning(TQuantityKind kind);
