// Normalisation settles fills only on the loops an edit placed in the
// tree and below those it set again; the result must be what settling
// every loop of the map gives: each outer loop's halves carry its fill,
// every other loop's halves the fill of the face around it. Seeded random
// strokes with random fills are drawn into faces, holes and islands, and
// some are undone; a failure names its seed and prints the strokes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kSeeds = 30;
constexpr int32_t kExtent = 3000;  // twips
constexpr int kStrokes = 14;

class UniformFillsReferenceTest : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    fills[1] = SolidFill(map, 0xFF0000FF);
    fills[2] = SolidFill(map, 0xFF00FF00);
    fills[3] = SolidFill(map, 0xFFFF0000);
  }

  // The whole walk: every loop, parents before children.
  void ExpectEveryLoopSettled() {
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
    LoopWalk walk;
    ASSERT_EQ(StartLoopWalk(walk, map), 0);
    while (Loop* loop = NextLoop(walk)) {
      const uint16_t wanted =
          (loop->flags & kLoopOuter) ? loop->fill : (walk.parent ? walk.parent->fill : uint16_t{0});
      ASSERT_EQ(loop->fill, wanted) << "the loop with bounds " << loop->bounds;
      HalfEdge* h = loop->firstHalf;
      do {
        ASSERT_EQ(h->fill, wanted) << "a half of the loop with bounds " << loop->bounds;
        h = NextHalfEdgeOnFace(*h);
      } while (h != loop->firstHalf);
    }
  }

  void Normalize() {
    ASSERT_EQ(NormalizePlanarMap(map), 0);
    CommitEdit(map);
  }

  void DrawStrokesChecking(uint32_t seed) {
    StrokeGenerator generator(seed, kExtent, 10);
    std::mt19937 gen(seed);
    UndoRecorder undo(map);
    std::string drawn;
    for (int i = 0; i < kStrokes; ++i) {
      const std::string stroke = generator.NextStroke(4);
      const StrokeStyle style{.fill0 = fills[gen() % 4], .fill1 = fills[gen() % 4]};
      drawn += "\n  " + stroke + " fills " + std::to_string(style.fill0) + "/" + std::to_string(style.fill1);
      SCOPED_TRACE("strokes:" + drawn);
      ASSERT_EQ(AddStroke(map, stroke, style), 0);
      ASSERT_NO_FATAL_FAILURE(Normalize());
      ASSERT_NO_FATAL_FAILURE(ExpectEveryLoopSettled());
      if (i % 4 != 3) continue;
      ASSERT_EQ(undo.ReplayLastLog(), 0);
      ASSERT_NO_FATAL_FAILURE(Normalize());
      ASSERT_NO_FATAL_FAILURE(ExpectEveryLoopSettled());
    }
  }

  PlanarMap map;
  uint16_t fills[4] = {};
};

TEST_P(UniformFillsReferenceTest, StrokesOverAGrid) {
  constexpr int kCells = 10;
  ASSERT_EQ(LinkGridEdges(map, kCells, kExtent / kCells, {0, 0}, fills[1], fills[2]), 0);
  ASSERT_NO_FATAL_FAILURE(Normalize());
  DrawStrokesChecking(GetParam());
}

TEST_P(UniformFillsReferenceTest, StrokesOverHolesAndIslands) {
  // A filled face with square holes, an island of another fill in each.
  ASSERT_EQ(AddStroke(map, ClockwiseSquare(0, 0, kExtent, kExtent), {.fill1 = fills[1]}), 0);
  constexpr int kSide = 4;
  constexpr int32_t kPitch = kExtent / kSide;
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const int32_t x = col * kPitch + kPitch / 4;
      const int32_t y = row * kPitch + kPitch / 4;
      ASSERT_EQ(AddStroke(map, ClockwiseSquare(x, y, x + kPitch / 2, y + kPitch / 2)), 0);
      ASSERT_EQ(AddStroke(map, ClockwiseSquare(x + 50, y + 50, x + 150, y + 150), {.fill1 = fills[3]}), 0);
    }
  }
  ASSERT_NO_FATAL_FAILURE(Normalize());
  DrawStrokesChecking(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, UniformFillsReferenceTest, testing::Range(1u, kSeeds + 1));

}  // namespace
}  // namespace penmoor
