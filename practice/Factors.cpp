/*
 * Holds the conversion rules as constant tables: one describes each factor, the other lists the
 * factors that lead from a given quantity to an asked one.
 */
#include "practice/Factors.h"

namespace {

// Indexed by factor code, so the rows must keep the order of TFactorCode.
constexpr TFactorInfo Infos[] = {
    {KindMass, false},       // MolesToGrams
    {KindMass, true},        // GramsToMoles
    {KindParticles, false},  // MolesToParticles
    {KindParticles, true},   // ParticlesToMoles
    {KindVolume, false},     // MolesToLiters
    {KindVolume, true},      // LitersToMoles
};

constexpr int E = RouteEnd;
// By asked quantity (rows) and given quantity (columns), both in kind order.
constexpr int Routes[4][4][3] = {
    {{E, E, E}, {MolesToGrams, E, E}, {ParticlesToMoles, MolesToGrams, E}, {LitersToMoles, MolesToGrams, E}},
    {{GramsToMoles, E, E}, {E, E, E}, {ParticlesToMoles, E, E}, {LitersToMoles, E, E}},
    {{GramsToMoles, MolesToParticles, E}, {MolesToParticles, E, E}, {E, E, E}, {LitersToMoles, MolesToParticles, E}},
    {{GramsToMoles, MolesToLiters, E}, {MolesToLiters, E, E}, {ParticlesToMoles, MolesToLiters, E}, {E, E, E}},
};

}  // namespace

const TFactorInfo& FactorInfo(int factor) { return Infos[factor]; }

float AmountPerMole(TQuantityKind kind, float gfm) {
  switch (kind) {
    case KindMass:
      return gfm;
    case KindParticles:
      return static_cast<float>(Avogadro);
    // Volume lands here; no row of Infos has moles as its other quantity.
    default:
      return static_cast<float>(MolarVolume);
  }
}

TQuantityKind ResultKind(int factor) {
  const TFactorInfo& info = FactorInfo(factor);
  return info.IntoMoles ? KindMoles : info.Other;
}

// Mass asked with particles given reads Routes[0][2]: ParticlesToMoles, MolesToGrams, RouteEnd.
// The reference is to the constant table, so it stays valid.
const int (&RouteFor(int asked, int given))[3] { return Routes[asked][given]; }
