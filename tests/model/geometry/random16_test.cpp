#include "model/geometry/random16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

std::vector<int32_t> Draw(Random16 r, int count, int32_t range, bool squared) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i)
    values.push_back(squared ? Random16::NextSquared(r, range) : Random16::Next(r, range));
  return values;
}

TEST(Random16Seed, FoldsTheHalvesOfTheSeed) {
  const struct {
    int32_t v;
    uint16_t state;
  } ints[] = {{0, 0x7B2B}, {0x12345678, 0x3F67}, {-2, 0x7B2A}, {0x00010001, 0x7B2B}};
  for (const auto& c : ints) {
    Random16 r;
    Random16::SeedFromInt(r, c.v);
    EXPECT_EQ(r.state, c.state) << c.v;
  }
  const struct {
    Point p;
    uint16_t state;
  } points[] = {
      {{1, 2}, 2},
      {{1234, -567}, 0x0649},
      {{0, 0}, 0},
      {{INT32_MAX, 1}, 0},  // x + y wraps to 0x80000000; xor x gives 0xFFFFFFFF
  };
  for (const auto& c : points) {
    Random16 r;
    Random16::SeedFromPoint(r, c.p);
    EXPECT_EQ(r.state, c.state) << c.p;
  }
}

TEST(Random16, SameSeedSameSequence) {
  // Hatches and stipples redraw identically only if a seed fixes the
  // sequence; these values pin it down across builds.
  Random16 r;
  Random16::SeedFromPoint(r, {1234, -567});
  EXPECT_EQ(Draw(r, 4, 1000, false), (std::vector<int32_t>{211, 128, -106, -118}));
  EXPECT_EQ(Draw(r, 4, 1000, true), (std::vector<int32_t>{178, 65, -620, -584}));

  Random16 again;
  Random16::SeedFromPoint(again, {1234, -567});
  EXPECT_EQ(Draw(r, 50, 4096, true), Draw(again, 50, 4096, true));
  Random16 other;
  Random16::SeedFromPoint(other, {1235, -567});
  EXPECT_NE(Draw(r, 50, 4096, true), Draw(other, 50, 4096, true));
}

TEST(Random16, FullPeriodStaysInRange) {
  // Over the whole period of 65536 every state occurs once, so the bounds
  // of both distributions are reached exactly; bit 15 of the state gives
  // the sign of the squared values.
  const int32_t range = 1000;
  Random16 r{0};
  int32_t lo = 0, hi = 0, sqLo = 0, sqHi = 0;
  std::vector<bool> seen(65536, false);
  for (int i = 0; i < 65536; ++i) {
    const int32_t v = Random16::Next(r, range);
    ASSERT_FALSE(seen[r.state]) << "state " << r.state << " repeats after " << i;
    seen[r.state] = true;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_EQ(r.state, 0);  // back at the start
  for (int i = 0; i < 65536; ++i) {
    const int32_t v = Random16::NextSquared(r, range);
    if (v != 0) {
      ASSERT_EQ(v < 0, (r.state & 0x8000) != 0) << "state " << r.state;
    }
    sqLo = std::min(sqLo, v);
    sqHi = std::max(sqHi, v);
  }
  EXPECT_EQ(lo, -range / 2);
  EXPECT_EQ(hi, range / 2);  // 0x7FFF/0x10000 of 1000 rounds to 500
  EXPECT_EQ(sqLo, -range);   // 0x7FFF squared is just below 2^30
  EXPECT_EQ(sqHi, range);
}

TEST(Random16, JitterPointMovesXThenY) {
  Random16 r;
  Random16::SeedFromInt(r, 99);
  Random16 copy = r;
  Point p{100, 200};
  Random16::JitterPoint(r, p, 64);
  const int32_t dx = Random16::NextSquared(copy, 64);
  const int32_t dy = Random16::NextSquared(copy, 64);
  EXPECT_EQ(p, (Point{100 + dx, 200 + dy}));
  EXPECT_EQ(r.state, copy.state);
}

}  // namespace
}  // namespace penmoor
