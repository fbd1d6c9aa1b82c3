// The selection state of lines and fills: setting and reading it, the
// map's cached answer, selecting everything, and copying or deleting what
// is selected.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint16_t kSel = kStyleSelectedBit;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;

// The outer loop whose bounds start at the point (twips).
Loop* FaceAt(PlanarMap& map, int32_t xmin, int32_t ymin) {
  for (Loop* loop : MapLoops(map)) {
    if (IsOuter(*loop) && loop->bounds.xmin == TwipsToMapUnits(xmin) &&
        loop->bounds.ymin == TwipsToMapUnits(ymin)) {
      return loop;
    }
  }
  return nullptr;
}

class MapSelectionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    line = SolidLine(map, 20, 0xFF000000);
    f = SolidFill(map, kRed);
    g = SolidFill(map, kGreen);
  }

  void Draw(const std::string& stroke, StrokeStyle style) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  // A ring of fill f around a hole of fill g, and a loose line beside it.
  void DrawRingAndLine() {
    Draw(ClockwiseSquare(0, 0, 1000, 1000), {.line = line, .fill1 = f});
    Draw(ClockwiseSquare(300, 300, 700, 700), {.line = line, .fill0 = f, .fill1 = g});
    Draw("1500,0 1500,1000", {.line = line});
    ASSERT_EQ(BuildLoops(map), 0);
  }

  void Check() { ASSERT_EQ(CheckMapInvariants(map), ""); }

  PlanarMap map;
  uint16_t line = 0;
  uint16_t f = 0;
  uint16_t g = 0;
};

TEST_F(MapSelectionTest, LineSelectionChangesOnlyEdgesWithALine) {
  Draw("0,0 1000,0", {.line = line});
  Draw("0,500 1000,500", {.fill0 = f});
  Edge& lined = *EdgeWithMiddleAt(map, {500, 0});
  Edge& unlined = *EdgeWithMiddleAt(map, {500, 500});

  EXPECT_EQ(SetEdgeLineSelected(map, unlined, true), 0);
  EXPECT_EQ(unlined.line, 0);
  EXPECT_FALSE(map.flags & kMapEditOpen) << "nothing changed, so no edit opened";

  struct Step {
    bool on;
    uint16_t line;
  };
  for (const Step& step : {Step{true, uint16_t(line | kSel)}, Step{true, uint16_t(line | kSel)},
                           Step{false, line}}) {
    ASSERT_EQ(SetEdgeLineSelected(map, lined, step.on), 0);
    Check();
    EXPECT_EQ(lined.line, step.line);
    EXPECT_EQ(IsEdgeLineSelected(lined), step.on);
  }
  EXPECT_TRUE(lined.flags & kEdgeChanged) << "a change touches the edge";
}

TEST_F(MapSelectionTest, AnySelectedPartMarksTheEdgeAndItsVertices) {
  struct Case {
    uint16_t line, fill0, fill1;
    bool selected;
  };
  const Case cases[] = {
      {1, 1, 0, false},
      {1 | kSel, 0, 0, true},
      {0, 1 | kSel, 0, true},
      {0, 0, 1 | kSel, true},
      {0, kSel, 0, true},  // a selected side without a fill of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << " " << c.fill0 << "/" << c.fill1);
    FreePlanarMapContents(map);
    SetUp();
    Draw("0,0 1000,0", {.line = c.line, .fill0 = c.fill0, .fill1 = c.fill1});
    Draw("1000,0 1000,1000", {.line = line});
    Edge& e = *EdgeWithMiddleAt(map, {500, 0});
    EXPECT_EQ(EdgeHasSelection(e), c.selected);
    EXPECT_EQ(VertexHasSelection(*e.half[0].vertex), c.selected);
    EXPECT_EQ(VertexHasSelection(*e.half[1].vertex), c.selected) << "shared with an unselected edge";
    EXPECT_EQ(MapHasSelection(map), c.selected);
  }
}

// The map's answer is kept between edits; inside an open edit it is
// worked out afresh, since later changes in the same edit do not reopen
// it.
TEST_F(MapSelectionTest, TheMapsSelectionAnswerIsCachedBetweenEdits) {
  Draw("0,0 1000,0", {.line = line});
  Edge& e = *MapEdges(map)[0];
  EXPECT_FALSE(MapHasSelection(map));
  EXPECT_TRUE(map.flags & kMapSelectionKnown);

  ASSERT_EQ(SetEdgeLineSelected(map, e, true), 0);
  EXPECT_TRUE(MapHasSelection(map)) << "opening the edit dropped the cached answer";
  ASSERT_EQ(SetEdgeLineSelected(map, e, false), 0);
  EXPECT_FALSE(MapHasSelection(map)) << "same edit, fresh answer";
  ASSERT_EQ(SetEdgeLineSelected(map, e, true), 0);
  CommitEdit(map);
  EXPECT_TRUE(MapHasSelection(map));
  EXPECT_TRUE(map.flags & kMapSelectionKnown);
  EXPECT_TRUE(map.flags & kMapHasSelection);
}

// A ring's fill selected with its hole's outline; the hole's own face and
// a loop without a fill are left alone (a selected side without a fill
// loses the mark).
TEST_F(MapSelectionTest, SelectingALoopFillCoversItsHolesOnly) {
  DrawRingAndLine();
  Draw(ClockwiseSquare(2000, 0, 2500, 500), {.line = line, .fill1 = kSel});
  ASSERT_EQ(BuildLoops(map), 0);
  Loop& ring = *FaceAt(map, 0, 0);
  Loop& hole = *FaceAt(map, 300, 300);
  Loop& markedOnly = *FaceAt(map, 2000, 0);

  SetLoopFillSelected(ring, true);
  SetLoopFillSelected(markedOnly, true);
  Check();
  EXPECT_TRUE(IsLoopFillSelected(ring));
  EXPECT_FALSE(IsLoopFillSelected(hole));
  EXPECT_EQ(markedOnly.fill, 0);
  for (const Edge* e : MapEdges(map)) {
    const Point m = MidpointTwips(*e);
    SCOPED_TRACE(testing::Message() << "edge " << e->curve);
    if (m.x >= 300 && m.x <= 700 && m.y >= 300 && m.y <= 700) {  // the hole's outline
      EXPECT_EQ(e->half[0].fill, f | kSel);
      EXPECT_EQ(e->half[1].fill, g);
    } else if (m.x >= 2000) {
      EXPECT_EQ(e->half[0].fill | e->half[1].fill, 0);
    }
  }

  SetLoopFillSelected(ring, false);
  Check();
  EXPECT_FALSE(MapHasSelection(map));
}

TEST_F(MapSelectionTest, SelectAllMarksEveryLineAndFillAndClearsThemAgain) {
  DrawRingAndLine();
  ASSERT_EQ(SelectAllInMap(map, true), 0);
  Check();
  for (const Edge* e : MapEdges(map)) {
    SCOPED_TRACE(testing::Message() << "edge " << e->curve);
    EXPECT_TRUE(IsEdgeLineSelected(*e));
    for (const HalfEdge& h : e->half) {
      EXPECT_EQ(h.fill & kSel ? 1 : 0, h.fill & kStyleIndexMask ? 1 : 0) << h.fill;
    }
  }
  ASSERT_EQ(SelectAllInMap(map, false), 0);
  Check();
  for (const Edge* e : MapEdges(map)) EXPECT_FALSE(EdgeHasSelection(*e)) << e->curve;
  EXPECT_FALSE(MapHasSelection(map));
}

// Deleting the ring's selected fill takes it from the hole's outline too;
// the hole's face and the unselected lines stay.
TEST_F(MapSelectionTest, DeletingTheSelectionRemovesSelectedLinesAndFills) {
  DrawRingAndLine();
  SetLoopFillSelected(*FaceAt(map, 0, 0), true);
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeWithMiddleAt(map, {1500, 500}), true), 0);

  ASSERT_EQ(DeleteSelectionInMap(map), 0);
  Check();
  EXPECT_FALSE(MapHasSelection(map));
  for (const Edge* e : MapEdges(map)) {
    const Point m = MidpointTwips(*e);
    SCOPED_TRACE(testing::Message() << "edge " << e->curve);
    const bool looseLine = m.x == 1500;
    const bool holeOutline = m.x >= 300 && m.x <= 700 && m.y >= 300 && m.y <= 700;
    EXPECT_EQ(e->line, looseLine ? 0 : line);
    EXPECT_EQ(e->half[0].fill, 0);
    EXPECT_EQ(e->half[1].fill, holeOutline ? g : 0);
  }
}

// Only the selected parts travel: the selected line and the selected
// sides' fills, remapped into the target's tables with the mark kept.
// Into an empty map they are linked as they are; into a drawing they are
// inserted and cut it where they cross.
TEST_F(MapSelectionTest, CopyingTheSelectionTakesOnlyTheSelectedParts) {
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.line = line, .fill1 = f});
  Draw("1500,0 1500,1000", {.line = line});
  Draw("2000,0 2000,1000", {.line = line});
  ASSERT_EQ(BuildLoops(map), 0);
  SetLoopFillSelected(*FaceAt(map, 0, 0), true);
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeWithMiddleAt(map, {500, 0}), true), 0);
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeWithMiddleAt(map, {1500, 500}), true), 0);
  CommitEdit(map);

  for (const bool emptyTarget : {true, false}) {
    SCOPED_TRACE(emptyTarget ? "into an empty map" : "into a drawing");
    PlanarMap target;
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
    const uint16_t targetLine = SolidLine(target, 60, kGreen);  // shifts the indices
    if (!emptyTarget) {
      ASSERT_EQ(AddStroke(target, "-500,500 500,500", {.line = targetLine}), 0);
      CommitEdit(target);
    }
    ASSERT_EQ(CopySelectionToMap(map, target), 0);
    ASSERT_EQ(CheckMapInvariants(target), "");
    const uint16_t copiedLine = SolidLine(target, 20, 0xFF000000) | kSel;
    const uint16_t copiedFill = SolidFill(target, kRed) | kSel;
    ASSERT_NE(copiedLine & kStyleIndexMask, line);

    EXPECT_EQ(MapEdges(target).size(), emptyTarget ? 5u : 8u);
    for (const Edge* e : MapEdges(target)) {
      const Point m = MidpointTwips(*e);
      SCOPED_TRACE(testing::Message() << "edge " << e->curve);
      if (e->line == targetLine) {
        // Its pieces keep their own sides: copying settles no fills.
        EXPECT_EQ(e->half[0].fill | e->half[1].fill, 0);
        continue;
      }
      EXPECT_NE(m.x, 2000) << "the unselected line stays behind";
      const bool lined = m == Point{500, 0} || m.x == 1500;
      EXPECT_EQ(e->line, lined ? copiedLine : 0);
      if (m.x != 1500) {
        EXPECT_EQ(e->half[0].fill, 0) << "the unselected outside";
        EXPECT_EQ(e->half[1].fill, copiedFill);
      }
    }
  }
}

}  // namespace
}  // namespace penmoor
