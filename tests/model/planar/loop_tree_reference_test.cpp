// The loop tree, point location and regions against a slow reference:
// every loop compared with every other by walking both outlines, each
// placed below the smallest loop that holds it. Seeded random strokes are
// drawn over a grid and among many separate squares, so parents with
// enough children to be indexed are built, discarded and rebuilt by each
// edit and by its undo. A failure names its seed and prints the strokes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/area_set.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kSeeds = 40;
constexpr int32_t kExtent = 3000;  // twips
constexpr int kStrokes = 10;
constexpr int kProbes = 200;  // random points located per check
constexpr int kTiles = 12;     // areas of a check near several areas

// Even-odd crossings along the whole outline: no index, no bands.
bool WalkedInside(const Loop& loop, const Point& p) {
  if ((loop.flags & kLoopZeroArea) || !Rect::ContainsPoint(loop.bounds, p)) return false;
  int32_t crossings = 0;
  HalfEdge* h = loop.firstHalf;
  do {
    crossings += Curve::CountCrossings(EdgeOf(h)->curve, p, 0);
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
  return crossings & 1;
}

Point MidpointOfFirstCurve(const Loop& loop) {
  Point mid;
  Curve::PointAt(EdgeOf(loop.firstHalf)->curve, kFixedHalf, mid);
  return mid;
}

// b lies inside a: partners sharing edges nest outer in non-outer,
// others by the midpoint of b's first curve.
bool ReferenceHolds(const Loop& a, const Loop& b) {
  if (&a == &b) return false;
  if (LoopsShareEdge(a, b)) return !IsOuter(a) && IsOuter(b);
  return WalkedInside(a, MidpointOfFirstCurve(b));
}

// Each loop's parent: of the loops holding it, the one every other
// holder holds as well (the innermost); null at the top.
std::map<const Loop*, const Loop*> ReferenceParents(const std::vector<Loop*>& loops) {
  std::map<const Loop*, const Loop*> parents;
  for (const Loop* loop : loops) {
    const Loop* innermost = nullptr;
    for (const Loop* holder : loops) {
      if (ReferenceHolds(*holder, *loop) && (!innermost || ReferenceHolds(*innermost, *holder))) {
        innermost = holder;
      }
    }
    parents[loop] = innermost;
  }
  return parents;
}

const Loop* ReferenceLoopAt(const std::vector<Loop*>& loops,
                            const std::map<const Loop*, const Loop*>& parents, const Point& p) {
  const Loop* innermost = nullptr;
  for (const Loop* loop : loops) {
    if (!WalkedInside(*loop, p)) continue;
    if (!innermost) {
      innermost = loop;
      continue;
    }
    for (const Loop* up = parents.at(loop); up; up = parents.at(up)) {
      if (up == innermost) {
        innermost = loop;
        break;
      }
    }
  }
  return innermost;
}

// The loop whose face the halves of loop bound: itself when outer, else
// the face around it (null for the unbounded face).
const Loop* ReferenceFaceOf(const Loop* loop, const std::map<const Loop*, const Loop*>& parents) {
  while (loop && !IsOuter(*loop)) loop = parents.at(loop);
  return loop;
}

class LoopTreeReferenceTest : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    fill = SolidFill(map, 0xFF0000FF);
  }

  void CheckAgainstReference() {
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
    const std::vector<Loop*> loops = MapLoops(map);
    const std::map<const Loop*, const Loop*> parents = ReferenceParents(loops);
    for (const Loop* loop : loops) {
      const Loop* parent = ParentLoop(*loop);
      ASSERT_EQ(parent == &map.loopRoot ? nullptr : parent, parents.at(loop))
          << "the loop with bounds " << loop->bounds;
    }

    std::mt19937 gen(GetParam());
    for (int i = 0; i < kProbes; ++i) {
      const Point p = MapPoint(static_cast<int32_t>(gen() % kExtent) * 2 - kExtent / 2,
                               static_cast<int32_t>(gen() % kExtent) * 2 - kExtent / 2);
      ASSERT_EQ(FindLoopAtPoint(map, p), ReferenceLoopAt(loops, parents, p)) << "at " << p;
    }

    ASSERT_EQ(AssignRegions(map), 0);
    std::map<const Region*, const Loop*> faceOfRegion;
    for (const Loop* loop : loops) {
      const Loop* face = ReferenceFaceOf(loop, parents);
      const Region* region = loop->firstHalf->region;
      ASSERT_NE(region, nullptr);
      ASSERT_EQ(region->level, face ? 1 : 0);
      if (face) {
        ASSERT_EQ(region->fill, face->fill);
      }
      auto [known, added] = faceOfRegion.emplace(region, face);
      ASSERT_EQ(known->second, face) << "one region for two faces";
    }
    std::map<const Loop*, const Region*> regionOfFace;
    for (const auto& [region, face] : faceOfRegion) {
      ASSERT_TRUE(regionOfFace.emplace(face, region).second) << "two regions for one face";
    }
    const Rect area = {MapPoint(kExtent / 4, 0).x, MapPoint(kExtent / 2, 0).x,
                       MapPoint(0, kExtent / 3).y, MapPoint(0, kExtent * 2 / 3).y};
    // Tiles along a random path, overlapping as a merged stroke's do.
    std::vector<Rect> tiles;
    Point at = MapPoint(static_cast<int32_t>(gen() % kExtent), static_cast<int32_t>(gen() % kExtent));
    for (int i = 0; i < kTiles; ++i) {
      const Point to = {at.x + MapPoint(static_cast<int32_t>(gen() % 601) - 300, 0).x,
                        at.y + MapPoint(0, static_cast<int32_t>(gen() % 601) - 300).y};
      Rect tile;
      Rect::FromPoints(at, to, tile);
      Rect::Inset(-TwipsToMapUnits(5), tile);
      tiles.push_back(tile);
      at = to;
    }
    const auto probesIn = [&](const std::vector<Rect>& areas) {
      LocatedProbes probes;
      for (const Rect& r : areas) {
        for (int i = 0; i < kProbes / static_cast<int>(areas.size()) + 1; ++i) {
          const Point p = {r.xmin + static_cast<int32_t>(gen() % (r.xmax - r.xmin)),
                           r.ymin + static_cast<int32_t>(gen() % (r.ymax - r.ymin))};
          const Region* region = FindRegionAtPoint(map, p);
          probes.points.push_back(p);
          probes.faces.push_back(region ? faceOfRegion.at(region) : nullptr);
        }
      }
      return probes;
    };
    const LocatedProbes inArea = probesIn({area});
    const LocatedProbes inTiles = probesIn(tiles);
    FreeRegions(map);
    ASSERT_NO_FATAL_FAILURE(CheckRegionsNear(loops, parents, AreaSet({area}), inArea));
    ASSERT_NO_FATAL_FAILURE(CheckRegionsNear(loops, parents, AreaSet(tiles), inTiles));
  }

  struct LocatedProbes {
    std::vector<Point> points;
    std::vector<const Loop*> faces;  // as the whole assignment found them
  };

  // Regions assigned near the areas locate their points in the faces the
  // whole assignment found, and freeing them leaves no edge with a region.
  void CheckRegionsNear(const std::vector<Loop*>& loops,
                        const std::map<const Loop*, const Loop*>& parents, const AreaSet& near,
                        const LocatedProbes& probes) {
    std::vector<HalfEdge*> far;
    ASSERT_EQ(AssignRegionsNear(map, near, far), 0);
    std::map<const Region*, const Loop*> faceOfRegion;
    for (const Loop* loop : loops) {
      if (const Region* region = loop->firstHalf->region) {
        faceOfRegion.emplace(region, ReferenceFaceOf(loop, parents));
      }
    }
    for (size_t i = 0; i < probes.points.size(); ++i) {
      const Region* region = FindRegionAtPoint(map, probes.points[i]);
      ASSERT_EQ(region ? faceOfRegion.at(region) : nullptr, probes.faces[i]) << "at " << probes.points[i];
    }
    FreeRegionsNear(map, near, far);
    EXPECT_EQ(map.firstRegion, nullptr);
    for (const Edge* e : MapEdges(map)) {
      ASSERT_EQ(e->half[0].region, nullptr);
      ASSERT_EQ(e->half[1].region, nullptr);
    }
  }

  // Strokes drawn one edit each, checked after each edit and its undo;
  // the undone stroke is drawn again so the drawing keeps growing.
  void DrawStrokesChecking(uint32_t seed) {
    StrokeGenerator generator(seed, kExtent, 10);
    UndoRecorder undo(map);
    std::string drawn;
    for (int i = 0; i < kStrokes; ++i) {
      const std::string stroke = generator.NextStroke(4);
      drawn += "\n  " + stroke;
      SCOPED_TRACE("strokes:" + drawn);
      ASSERT_EQ(AddStroke(map, stroke, {.fill0 = fill}), 0);
      CommitEdit(map);
      ASSERT_NO_FATAL_FAILURE(CheckAgainstReference());
      if (i % 3 != 2) continue;
      ASSERT_EQ(undo.ReplayLastLog(), 0);
      FreeOrphanVertices(map);
      ASSERT_NO_FATAL_FAILURE(CheckAgainstReference());
      ASSERT_EQ(AddStroke(map, stroke, {.fill0 = fill}), 0);
      CommitEdit(map);
    }
  }

  PlanarMap map;
  uint16_t fill = 0;
};

TEST_P(LoopTreeReferenceTest, StrokesOverAGridKeepTheReferenceTree) {
  constexpr int kCells = 12;  // 144 faces below one outline
  ASSERT_EQ(LinkGridEdges(map, kCells, kExtent / kCells, {0, 0}, fill, 0), 0);
  CommitEdit(map);
  DrawStrokesChecking(GetParam());
}

TEST_P(LoopTreeReferenceTest, StrokesAmongSeparateSquaresKeepTheReferenceTree) {
  // Forty-nine holes in one big face, and as many squares outside it.
  constexpr int kSide = 7;
  constexpr int32_t kPitch = kExtent / (2 * kSide);
  ASSERT_EQ(AddStroke(map, ClockwiseSquare(0, 0, kExtent, kExtent / 2), {.fill1 = fill}), 0);
  for (int row = 0; row < 2 * kSide; ++row) {
    for (int col = 0; col < 2 * kSide; col += 2) {
      const int32_t x = col * kPitch + kPitch / 2 + (row % 2) * kPitch;
      const int32_t y = row * kPitch / 2 + kPitch / 8 + (row >= kSide ? kExtent / 4 : 0);
      ASSERT_EQ(AddStroke(map, ClockwiseSquare(x, y, x + kPitch / 2, y + kPitch / 4)), 0);
    }
  }
  CommitEdit(map);
  DrawStrokesChecking(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoopTreeReferenceTest, testing::Range(1u, kSeeds + 1));

}  // namespace
}  // namespace penmoor
