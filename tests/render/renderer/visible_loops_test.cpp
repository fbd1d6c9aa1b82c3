// The loops a paint fills, found through the loop tree's index, against
// a walk of every loop: seeded random filled strokes over a grid of faces
// (enough for the top loop's children to be indexed) and small islands,
// all on a background face, painted through
// clips at random places and of random sizes, must mark the loops and
// gather the filled bounds the whole walk does. A face's holes go with it
// wherever they lie.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "model/geometry/rect.h"
#include "model/planar/loops.h"
#include "render/renderer/fill_chains.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

constexpr uint32_t kSeeds = 25;
constexpr int32_t kExtent = 3000;  // twips
constexpr int kGridCells = 10;
constexpr int kStrokes = 8;
constexpr int kIslands = 8;
constexpr int kClips = 12;

struct WalkedMarks {
  std::map<const Loop*, bool> marked;
  Rect filled;
};

// Every loop in walk order: a hole takes its face's mark, any other loop
// is marked when its bounds meet the area.
WalkedMarks MarksOfWholeWalk(PlanarMap& map, const Rect& area) {
  WalkedMarks out;
  Rect::SetEmpty(out.filled);
  LoopWalk walk;
  EXPECT_EQ(StartLoopWalk(walk, map), 0);
  while (Loop* loop = NextLoop(walk)) {
    const bool marked = (!IsOuter(*loop) && walk.parent) ? out.marked.at(walk.parent)
                                                          : Rect::Overlaps(loop->bounds, area);
    out.marked[loop] = marked;
    if (marked && HasStyle(loop->fill)) Rect::Union(out.filled, loop->bounds, out.filled);
  }
  return out;
}

class VisibleLoopsTest : public ShapeFixture, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(VisibleLoopsTest, TheLoopsMarkedAreThoseAWalkOfEveryLoopMarks) {
  const uint16_t red = SolidFill(map, kRed);
  Square(-1000, -1000, kExtent + 2000, kExtent + 2000, 0, SolidFill(map, kWhite));
  CommitEdit(map);
  ASSERT_EQ(LinkGridEdges(map, kGridCells, kExtent / kGridCells, {0, 0}, red, SolidFill(map, kBlue)), 0);
  StrokeGenerator generator(GetParam(), kExtent + 600, 10);
  std::string drawn;
  for (int i = 0; i < kStrokes; ++i) {
    const std::string stroke = generator.NextStroke(4);
    drawn += "\n  " + stroke;
    Stroke(stroke, {0, SolidFill(map, kGreen + i), 0});
    CommitEdit(map);
  }
  SCOPED_TRACE("seed " + std::to_string(GetParam()) + " strokes:" + drawn);
  std::mt19937 gen(GetParam());
  for (int i = 0; i < kIslands; ++i) {  // holes of the background, clear of the grid
    const int32_t x = kExtent + 200 + static_cast<int32_t>(gen() % 1500);
    const int32_t y = static_cast<int32_t>(gen() % kExtent);
    Square(x, y, x + 50, y + 50, 0, red);
    CommitEdit(map);
  }
  RecordingRenderer renderer;
  for (int i = 0; i < kClips; ++i) {
    const int32_t x = static_cast<int32_t>(gen() % (kExtent + 2000)) - 1000;
    const int32_t y = static_cast<int32_t>(gen() % (kExtent + 2000)) - 1000;
    const int32_t size = 10 + static_cast<int32_t>(gen() % (kExtent / 2));
    renderer.SetClipRect({x, x + size, y, y + size});
    Rect filled;
    ASSERT_TRUE(MarkVisibleLoops(renderer, map, filled));
    const WalkedMarks expected = MarksOfWholeWalk(map, FillChainArea(renderer, map));
    for (const auto& [loop, marked] : expected.marked) {
      EXPECT_EQ(IsMarkedForPaint(map, loop), marked) << "clip " << i << " loop " << loop->bounds;
    }
    EXPECT_EQ(filled, expected.filled) << "clip " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, VisibleLoopsTest, ::testing::Range(1u, kSeeds + 1));

}  // namespace
}  // namespace penmoor
