#pragma once

// The four quantities of a substance, in the order of the target-unit dialog.
enum TQuantityKind : int {
  KindMass = 0,
  KindMoles = 1,
  KindParticles = 2,
  KindVolume = 3,
};
