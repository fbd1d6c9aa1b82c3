// Random16: a 16-bit linear congruential generator.
#include "model/geometry/random16.h"

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// state' = state * kMultiplier + kIncrement (mod 2^16): a multiplier of 1 mod 4
// and an odd increment give the full period of 65536.
constexpr uint16_t kMultiplier = 25221;
constexpr uint16_t kIncrement = 1;
// Mixed into integer seeds so that seed 0 does not start at state 0.
constexpr uint16_t kIntSeedMix = 0x7B2B;
// NextSquared squares the low 15 bits (a 2.30 value below 1) and takes
// the sign from bit 15.
constexpr uint16_t kMagnitudeMask = 0x7FFF;
constexpr uint16_t kSignBit = 0x8000;
constexpr int kSquaredFracBits = 30;

uint16_t FoldHalves(uint32_t w) { return static_cast<uint16_t>((w >> 16) ^ w); }

uint16_t Step(Random16& r) {
  r.state = static_cast<uint16_t>(r.state * kMultiplier + kIncrement);
  return r.state;
}

}  // namespace

void Random16::SeedFromInt(Random16& r, int32_t v) {
  r.state = FoldHalves(static_cast<uint32_t>(v)) ^ kIntSeedMix;
}

void Random16::SeedFromPoint(Random16& r, const Point& p) {
  const uint32_t x = static_cast<uint32_t>(p.x);
  r.state = FoldHalves((x + static_cast<uint32_t>(p.y)) ^ x);
}

int32_t Random16::Next(Random16& r, int32_t range) {
  return FixMul(static_cast<int16_t>(Step(r)), range, kFixedFracBits);
}

int32_t Random16::NextSquared(Random16& r, int32_t range) {
  const uint16_t s = Step(r);
  const int32_t v = s & kMagnitudeMask;
  const int32_t magnitude = FixMul(v * v, range, kSquaredFracBits);
  return (s & kSignBit) ? -magnitude : magnitude;
}

void Random16::JitterPoint(Random16& r, Point& p, int32_t range) {
  p.x += NextSquared(r, range);
  p.y += NextSquared(r, range);
}

}  // namespace penmoor
