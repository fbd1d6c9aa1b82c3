// How hard Smooth and Straighten work: repeating the same command with
// no other change of the page in between raises the strength.
#pragma once

#include <cstdint>

#include "editing/commands/smooth_params.h"

namespace penmoor {

struct SmoothStrength {
  uint16_t lastChange = 0;  // the page's change count at the last use
  uint16_t strength = 0;
  RefitKind lastKind = RefitKind::kSmooth;
  bool used = false;

  // The strength of this use; changeCount is the page's count before the
  // command opens its change.
  uint16_t Next(uint16_t changeCount, RefitKind kind);
};

}  // namespace penmoor
