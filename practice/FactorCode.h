#pragma once

// The six conversion factors of the exercise screen, and the end of a route.
enum TFactorCode : int {
  MolesToGrams = 0,
  GramsToMoles = 1,
  MolesToParticles = 2,
  ParticlesToMoles = 3,
  MolesToLiters = 4,
  LitersToMoles = 5,
  RouteEnd = 6,
};
