// CPicShape: undo of its map and matrix, baking, bounds, picking,
// classification and merging floating parts back.
#include "model/objects/pic_shape.h"

#include <gtest/gtest.h>

#include "model/objects/map_merge_batch.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/undo_steps.h"

namespace penmoor {
namespace {

Matrix Translation(int32_t dx, int32_t dy) {
  Matrix m;
  Matrix::SetTranslation(dx, dy, m);
  return m;
}

// An empty string from CheckMapInvariants means a consistent map; otherwise the failed comparison
// prints what it reported.
void ExpectValid(const CPicShape& shape) { EXPECT_EQ(CheckMapInvariants(shape.map), ""); }

TEST(PicShapeUndo, MapEditUndoneAndRedoneRestoresEdgesExactly) {
  CPicShape root;
  UndoSteps steps(root);
  StrokeStyle filled{SolidLine(root.map, 20, 0xFF000000), SolidFill(root.map, 0xFF0000FF), 0};
  ASSERT_EQ(AddStroke(root.map, CounterclockwiseSquare(0, 0, 1000, 1000), filled), 0);
  CommitEdit(root.map);
  const auto before = EdgeStates(root.map);

  steps.Open();
  // The cut crosses the top and bottom sides, so the square's 4 edges become 6 and the cut itself
  // falls into 3. Undo has to rejoin split edges as well as remove new ones.
  ASSERT_EQ(AddStroke(root.map, "M 500,-500 500,1500", {filled.line, 0, 0}), 0);
  steps.Close();
  ExpectValid(root);
  const auto after = EdgeStates(root.map);
  ASSERT_NE(after, before);

  steps.Undo();
  ExpectValid(root);
  EXPECT_EQ(EdgeStates(root.map), before);
  steps.Redo();
  ExpectValid(root);
  EXPECT_EQ(EdgeStates(root.map), after);
}

TEST(PicShapeUndo, IdentityBakeRecordsNothing) {
  CPicShape root;
  UndoSteps steps(root);
  steps.Open();
  EXPECT_EQ(root.BakeTransform(), 0);
  // Read before Close, while g_openRecord is still this step's record: baking an identity matrix
  // must add no action to it.
  EXPECT_EQ(g_openRecord->firstAction, nullptr);
  steps.Close();
}

TEST(PicShapeUndo, BakedTransformMovesEdgesAndUndoRestoresMatrix) {
  CPicShape root;
  UndoSteps steps(root);
  ASSERT_EQ(AddStroke(root.map, ClockwiseSquare(0, 0, 100, 100), {SolidLine(root.map, 10, 0xFF000000)}), 0);
  CommitEdit(root.map);
  const auto original = EdgeStates(root.map);
  steps.Open();
  // Transform changes the matrix and not the edges, so the states taken before it are still what
  // undoing the bake must give back.
  root.Transform(Translation(1000, 0));
  steps.Close();

  steps.Open();
  ASSERT_EQ(root.BakeTransform(), 0);
  steps.Close();
  ExpectValid(root);
  EXPECT_TRUE(Matrix::IsIdentity(root.matrix));
  EXPECT_NE(EdgeWithMiddleAt(root.map, {1050, 0}), nullptr);

  // Steps come back in reverse order: the first undo reverses the bake, restoring edges and matrix
  // together, and the second reverses the move.
  steps.Undo();
  ExpectValid(root);
  EXPECT_EQ(root.matrix, Translation(1000, 0));
  EXPECT_EQ(EdgeStates(root.map), original);
  steps.Undo();
  EXPECT_TRUE(Matrix::IsIdentity(root.matrix));
}

TEST(PicShapeGeometry, TransformMovesDrawingAndChildrenAlike) {
  CPicShape group;
  ASSERT_EQ(AddStroke(group.map, ClockwiseSquare(0, 0, 100, 100)), 0);
  CommitEdit(group.map);
  auto* child = new CPicShape();
  ASSERT_EQ(AddStroke(child->map, ClockwiseSquare(200, 0, 300, 100)), 0);
  CommitEdit(child->map);
  group.InsertChild(child, InsertWhere::kFrontmost);
  // The two drawings span 0..300 by 0..100, so the move gives 50..350 by 70..170. The child takes
  // the translation into its own matrix; were the group's matrix applied to it as well, the right
  // side would come out at 400.
  group.Transform(Translation(50, 70));
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, true);
  EXPECT_EQ(bounds, Box(50, 70, 350, 170));
  EXPECT_EQ(child->matrix, Translation(50, 70));
}

TEST(PicShapeGeometry, FullBoundsGrowByHalfTheLineWidth) {
  CPicShape shape;
  // Half of 41 is 20.5 and the bounds grow by 20 on each side, so the half unit is dropped.
  // Passing true to GetBounds leaves the line width out.
  ASSERT_EQ(AddStroke(shape.map, ClockwiseSquare(0, 0, 100, 100), {SolidLine(shape.map, 41, 0xFF000000)}), 0);
  CommitEdit(shape.map);
  Rect geometry;
  Rect full;
  Rect::SetEmpty(geometry);
  Rect::SetEmpty(full);
  shape.GetBounds(geometry, true);
  shape.GetBounds(full, false);
  EXPECT_EQ(geometry, Box(0, 0, 100, 100));
  EXPECT_EQ(full, Box(-20, -20, 120, 120));
}

// A filled square at 0..1000 and an unfilled one at 2000..3000, moved by
// the shape's matrix.
TEST(PicShapeGeometry, PickHitsFillsAndLinesNotEmptyFaces) {
  CPicShape shape;
  // This square has no line, so a hit inside it can come only from the fill, which the
  // counterclockwise direction puts on the inner side.
  ASSERT_EQ(AddStroke(shape.map, CounterclockwiseSquare(0, 0, 1000, 1000), {0, SolidFill(shape.map, 0xFF0000FF), 0}), 0);
  ASSERT_EQ(AddStroke(shape.map, ClockwiseSquare(2000, 0, 3000, 1000), {SolidLine(shape.map, 10, 0xFF000000)}), 0);
  CommitEdit(shape.map);
  shape.Transform(Translation(100, 0));
  // After the move the squares span 100..1100 and 2100..3100. 600 lies in the fill, 2600 is 500
  // from the nearest line, 2105 is 5 from the left line with a tolerance of 20, and 50 would hit
  // only if the matrix were ignored.
  struct Case {
    Point point;
    bool hit;
  } cases[] = {{{600, 500}, true}, {{2600, 500}, false}, {{2105, 500}, true}, {{50, 500}, false}};
  for (const Case& c : cases) {
    ObjectHitQuery query;
    query.point = c.point;
    query.tolerance = 20;
    EXPECT_EQ(shape.HitTest(query), c.hit) << c.point.x;
    EXPECT_EQ(query.hit, c.hit ? &shape : nullptr);
  }
  ExpectValid(shape);
}

TEST(PicShapeGeometry, ClassifyAgainstRegionInParentCoordinates) {
  CPicShape shape;
  ASSERT_EQ(AddStroke(shape.map, ClockwiseSquare(0, 0, 100, 100)), 0);
  CommitEdit(shape.map);
  shape.Transform(Translation(1000, 0));
  // The square lies at 1000..1100 in the parent. The first region encloses it there; the second
  // encloses only its place before the move, so ignoring the matrix would swap the two answers.
  struct Case {
    const char* region;
    int16_t expected;
  } cases[] = {{"M 900,-100 1200,-100 1200,200 900,200", kInside},
               {"M -100,-100 200,-100 200,200 -100,200", kOutside}};
  for (const Case& c : cases) {
    Path region;
    ParsePath(c.region, region);
    EXPECT_EQ(shape.ClassifyAgainst(region), c.expected) << c.region;
  }
}

TEST(PicShapeParts, FloatingChildMergesBackSelectedAndUndoRestoresIt) {
  CPicShape root;
  UndoSteps steps(root);
  ASSERT_EQ(AddStroke(root.map, ClockwiseSquare(0, 0, 100, 100), {SolidLine(root.map, 10, 0xFF000000)}), 0);
  CommitEdit(root.map);
  auto* part = new CPicShape();
  ASSERT_EQ(AddStroke(part->map, ClockwiseSquare(0, 0, 50, 50), {SolidLine(part->map, 10, 0xFF000000)}), 0);
  CommitEdit(part->map);
  root.InsertChild(part, InsertWhere::kFrontmost);
  part->SetFloating(true);
  part->Transform(Translation(500, 0));
  const auto before = EdgeStates(root.map);

  steps.Open();
  ASSERT_EQ(root.MergeFloatingChildren(), 0);
  steps.Close();
  ExpectValid(root);
  EXPECT_EQ(root.frontmost, nullptr);
  // The part sits at 500..550, clear of the root's square, so nothing is split and exactly its 4
  // edges are added. The middle of its top side goes from 25 to 525.
  EXPECT_EQ(root.map.edgeCount, before.size() + 4);
  Edge* merged = EdgeWithMiddleAt(root.map, {525, 0});
  ASSERT_NE(merged, nullptr);
  EXPECT_TRUE(EdgeHasSelection(*merged));

  steps.Undo();
  ExpectValid(root);
  EXPECT_EQ(EdgeStates(root.map), before);
  // The same object returns, not a copy, so the merge must keep the part alive while the step can
  // still be undone.
  EXPECT_EQ(root.frontmost, part);
  EXPECT_EQ(part->matrix, Translation(500, 0));
}

// A target of 22 x 22 grid squares has 1012 edges.
TEST(PicShapeParts, SmallPiecesGoThroughTheBatchLargeOnesStraightIn) {
  PlanarMap target;
  ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
  ASSERT_EQ(LinkGridEdges(target, 22, 100, {0, 0}, SolidFill(target, 0xFF0000FF), SolidFill(target, 0xFF00FF00)), 0);
  const uint32_t gridEdges = target.edgeCount;
  MapMergeBatch batch(target);
  for (int i = 0; i < 30; ++i) {
    PlanarMap piece;
    ASSERT_EQ(InitPlanarMap(piece, nullptr), 0);
    // Pieces are 50 wide and 200 apart, to the right of the grid's end at 2200, so no edges cross
    // or coincide and none are lost in merging.
    const int32_t x = 3000 + 200 * (i % 10);
    const int32_t y = 200 * (i / 10);
    ASSERT_EQ(AddStroke(piece, "M " + std::to_string(x) + "," + std::to_string(y) + " " +
                                   std::to_string(x + 50) + "," + std::to_string(y) + " " +
                                   std::to_string(x + 50) + "," + std::to_string(y + 50) + " " +
                                   std::to_string(x) + "," + std::to_string(y + 50) + " " +
                                   std::to_string(x) + "," + std::to_string(y + 25),
                        {SolidLine(piece, 10, 0xFF000000)}),
              0);
    ASSERT_LT(piece.edgeCount, 20u);
    // The piece goes out of scope before its edges reach the target, so the batch must not depend
    // on it after Add returns.
    ASSERT_EQ(batch.Add(piece), 0);
    EXPECT_TRUE(batch.Active());
  }
  EXPECT_EQ(target.edgeCount, gridEdges);

  PlanarMap large;
  ASSERT_EQ(InitPlanarMap(large, nullptr), 0);
  ASSERT_EQ(LinkGridEdges(large, 4, 100, {6000, 0}, SolidFill(large, 0xFF0000FF), SolidFill(large, 0xFF00FF00)), 0);  // 40 edges
  // A large map ends the batching: the 30 waiting pieces go in too, giving at least 1012 + 120 +
  // 40 = 1172 edges.
  ASSERT_EQ(batch.Add(large), 0);
  EXPECT_FALSE(batch.Active());
  EXPECT_GT(target.edgeCount, gridEdges + 30 * 4 + 40 - 1);
  EXPECT_EQ(CheckMapInvariants(target), "");
}

}  // namespace
}  // namespace penmoor
