// Random16: a tiny reproducible generator. Seeding from coordinates makes
// hatch and stipple rendering draw the same jitter every time.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"

namespace penmoor {

struct Random16 {
  uint16_t state;

  static void SeedFromInt(Random16& r, int32_t v);
  static void SeedFromPoint(Random16& r, const Point& p);
  // A value in [-range/2, range/2).
  static int32_t Next(Random16& r, int32_t range);
  // Squared distribution: small offsets are more likely than large ones.
  static int32_t NextSquared(Random16& r, int32_t range);
  static void JitterPoint(Random16& r, Point& p, int32_t range);
};

}  // namespace penmoor
