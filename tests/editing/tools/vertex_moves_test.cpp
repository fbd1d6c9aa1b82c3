#include "editing/tools/vertex_moves.h"

#include <gtest/gtest.h>

#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

Vertex* VertexAt(const PlanarMap& map, Point p) {
  for (Vertex* v : MapVertices(map)) {
    if (v->point == p) return v;
  }
  return nullptr;
}

// The index holds a dragged vertex where it was until normalisation puts
// its edges back: the record left there must go, however far it moved.
TEST(VertexMovesTest, AVertexDraggedFarLeavesNoRecordWhereItWas) {
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  const StrokeStyle drawn = {SolidLine(map, 20, 0xFF000000), 0, 0};
  // The apex moves in, out of the box around its new place and the
  // other corners.
  ASSERT_EQ(AddStroke(map, "100,100 100,3000 3000,1500 100,100", drawn), 0);
  ASSERT_EQ(NormalizePlanarMap(map), 0);
  CommitEdit(map);
  const size_t vertices = MapVertices(map).size();
  Vertex* apex = VertexAt(map, MapPoint(3000, 1500));
  ASSERT_NE(apex, nullptr);

  ASSERT_EQ(MoveVertex(map, *apex, MapPoint(1500, 1500)), 0);
  ASSERT_EQ(NormalizePlanarMap(map), 0);
  CommitEdit(map);

  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(MapVertices(map).size(), vertices);
  EXPECT_EQ(VertexAt(map, MapPoint(3000, 1500)), nullptr);
  Vertex* moved = VertexAt(map, MapPoint(1500, 1500));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(RingSize(*moved), 2);
  for (const Vertex* v : MapVertices(map)) EXPECT_NE(v->firstHalf, nullptr) << v->point;
}

}  // namespace
}  // namespace penmoor
