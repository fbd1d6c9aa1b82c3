// Closing an edit gives pieces to repaint that follow its changed edges:
// they cover every changed edge, and a face between them only when its
// fill may have changed.
#include <gtest/gtest.h>

#include <vector>

#include "model/planar/edges.h"
#include "model/planar/rect_pieces.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

bool Covers(const RectPieces& pieces, Point twips) {
  for (int i = 0; i < pieces.count; ++i) {
    if (Rect::ContainsPoint(pieces.rects[i], twips)) return true;
  }
  return false;
}

struct PieceCase {
  const char* what;
  int cells;
  bool refill;          // the touched edges' inner sides get a new fill
  bool centreRepainted;  // the grid's middle, away from every touched edge
};

class ChangedPiecesTest : public ::testing::TestWithParam<PieceCase> {};

// A grid of cells 600 twips wide whose outline is touched: its inner
// lines cross every band between the outline's sides, so the middle keeps
// its pixels unless the outline's faces were given a new fill.
TEST_P(ChangedPiecesTest, PiecesCoverTheTouchedEdgesAndOnlyFacesThatMayChange) {
  const PieceCase& c = GetParam();
  constexpr int32_t kSpacing = 600;
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  const uint16_t fillA = SolidFill(map, 0x0000FF);
  const uint16_t fillB = SolidFill(map, 0x00FF00);
  const uint16_t fillC = SolidFill(map, 0xFF0000);
  ASSERT_EQ(LinkGridEdges(map, c.cells, kSpacing, Point{0, 0}, fillA, fillB), 0);
  CommitEdit(map);
  const int32_t side = TwipsToMapUnits(c.cells * kSpacing);
  std::vector<Point> touched;
  for (Edge* edge : MapEdges(map)) {
    const Curve& curve = edge->curve;
    const bool onOutline = (curve.start.x == curve.end.x && (curve.start.x == 0 || curve.start.x == side)) ||
                           (curve.start.y == curve.end.y && (curve.start.y == 0 || curve.start.y == side));
    if (!onOutline) continue;
    ASSERT_EQ(TouchEdge(map, *edge), 0);
    for (HalfEdge& half : edge->half) {
      if (c.refill && half.fill != 0) half.fill = fillC;
    }
    touched.push_back(MidpointTwips(*edge));
  }
  Rect oldArea;
  Rect newArea;
  RectPieces pieces;
  EndMapEdit(map, oldArea, newArea, &pieces);
  ASSERT_FALSE(pieces.Empty());
  for (const Point& p : touched) EXPECT_TRUE(Covers(pieces, p)) << p.x << "," << p.y;
  const int32_t middle = c.cells * kSpacing / 2;
  EXPECT_EQ(Covers(pieces, Point{middle, middle}), c.centreRepainted);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ChangedPiecesTest,
    ::testing::Values(PieceCase{"grid_touched", 6, false, false}, PieceCase{"grid_refilled_outline", 6, true, false},
                      PieceCase{"square_refilled", 1, true, true}, PieceCase{"square_touched", 1, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace penmoor
