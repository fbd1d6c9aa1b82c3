// AreaSet answers as testing every area would: random sets of areas,
// small and long and thin, touching and apart, against random queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "model/geometry/rect.h"
#include "model/planar/area_set.h"

namespace penmoor {
namespace {

// About one rectangle in three gets a side of at most 3 units, and the last draw decides whether w
// runs across or down. The casts come before the subtraction so that corners can be negative.
Rect RandomRect(std::mt19937& gen, int32_t extent, int32_t longest) {
  const int32_t x = static_cast<int32_t>(gen() % extent) - extent / 2;
  const int32_t y = static_cast<int32_t>(gen() % extent) - extent / 2;
  const int32_t w = static_cast<int32_t>(gen() % longest);
  const int32_t h = gen() % 3 == 0 ? static_cast<int32_t>(gen() % 4) : static_cast<int32_t>(gen() % longest);
  return gen() % 2 ? Rect{x, x + w, y, y + h} : Rect{x, x + h, y, y + w};
}

TEST(AreaSetTest, OverlapsAsEveryAreaTestedInTurn) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 gen(seed);
    // Seeds 1 to 19 make sets of 1 to 8 areas, later seeds up to 3000.
    const size_t count = 1 + gen() % (seed < 20 ? 8 : 3000);
    std::vector<Rect> areas;
    for (size_t i = 0; i < count; ++i) areas.push_back(RandomRect(gen, 1 << 20, 1 << (8 + gen() % 12)));
    const AreaSet set(areas);
    for (int i = 0; i < 2000; ++i) {
      // Query corners are drawn from twice the areas' extent, so many queries start outside the
      // range of the areas' corners.
      const Rect q = RandomRect(gen, 1 << 21, 1 << (gen() % 16));
      const bool expected =
          std::any_of(areas.begin(), areas.end(), [&](const Rect& a) { return Rect::Overlaps(a, q); });
      ASSERT_EQ(set.Overlaps(q), expected) << "seed " << seed << " query " << i;
    }
  }
}

TEST(AreaSetTest, EmptyAreasAndQueriesMeetNothing) {
  Rect empty;
  Rect::SetEmpty(empty);
  // An empty area is dropped when the set is built, leaving nothing to search.
  const AreaSet none({empty});
  EXPECT_TRUE(none.Areas().empty());
  EXPECT_FALSE(none.Overlaps({0, 10, 0, 10}));
  const AreaSet one({Rect{0, 10, 0, 10}});
  EXPECT_FALSE(one.Overlaps(empty));
  EXPECT_TRUE(one.Overlaps({10, 20, 10, 20}));  // touching counts
  // Bounds are inclusive: a query starting at 10 still meets the area, one starting at 11 does
  // not.
  EXPECT_FALSE(one.Overlaps({11, 20, 0, 10}));
}

}  // namespace
}  // namespace penmoor
