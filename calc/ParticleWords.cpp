#include "calc/ParticleWords.h"

namespace {

const TParticleWords Molecules{"Molecules:          ", " Molecules ", " Molecules", "Molecules", "Molecules "};
const TParticleWords Atoms{"Atoms:              ", " Atoms ", " Atoms", "Atoms", "Atoms "};
const TParticleWords FormulaUnits{"Formula Units :     ", " Formula Units ", " Formula Units", "Formula Units",
                                  "Formula Units "};

}  // namespace

const TParticleWords& ParticleWords(TParticleKind kind) {
  switch (kind) {
    case TParticleKind::Molecules:
      return Molecules;
    case TParticleKind::Atoms:
      return Atoms;
    case TParticleKind::FormulaUnits:
      break;
  }
  return FormulaUnits;
}
