#pragma once

#include "calc/DrawWindow.h"
#include "calc/QuantityKind.h"

inline constexpr TQuantityKind AllQuantityKinds[] = {KindMass, KindMoles, KindParticles, KindVolume};

// The window's field that holds a quantity of the kind.
inline float& QuantityOf(TDrawWindow& window, TQuantityKind kind) {
  switch (kind) {
    case KindMass:
      return window.Mass;
    case KindMoles:
      return window.Moles;
    case KindParticles:
      return window.Particles;
    case KindVolume:
      break;
  }
  return window.Volume;
}

inline float QuantityOf(const TDrawWindow& window, TQuantityKind kind) {
  return QuantityOf(const_cast<TDrawWindow&>(window), kind);
}
