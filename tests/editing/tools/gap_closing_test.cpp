// Gap closing: where along its outline a point lies, which side of the
// numbered outlines it is on, and the bridges laid across gaps narrower
// than the gap size (and only those, only in view, only until the
// deadline).
#include "editing/tools/gap_closing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/boundary_numbering.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/editing/tools/fill_fixtures.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// The Paint Bucket's default: eight hundredths of an inch.
constexpr int32_t kGap = TwipsToMapUnits(115);

TickClock StoppedClock() {
  return [] { return 5u; };
}

// Each reading is later by step milliseconds than the one before.
TickClock AdvancingClock(uint32_t step) {
  return [now = 0u, step]() mutable { return now += step; };
}

class GapClosingTest : public FillMapTest {
 protected:
  void Close(const Loop* loop, int32_t gap, const Rect& clip = kWholeDrawing,
             const TickClock& clock = StoppedClock()) {
    ASSERT_EQ(CloseGaps(map, loop, gap, clip, clock), 0);
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }
};

TEST_F(GapClosingTest, OnlyGapsNarrowerThanTheGapSizeAreBridged) {
  struct Case {
    int32_t openingTwips;
    int32_t gap;
    bool closes;
  } cases[] = {
      {40, kGap, true},
      {100, kGap, true},
      {200, kGap, false},
      {40, TwipsToMapUnits(30), false},
      // Below eight map units the boundary steps would be zero long.
      {40, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("opening " + std::to_string(c.openingTwips) + " gap " + std::to_string(c.gap));
    Reset();
    Draw({OpenSquare(0, 0, 1000, c.openingTwips)});
    const uint32_t edges = map.edgeCount;
    Close(nullptr, c.gap);
    EXPECT_EQ(CountBoundedFaces(map) == 1, c.closes);
    if (!c.closes) {
      EXPECT_EQ(map.edgeCount, edges);
      continue;
    }
    // The bridge spans the opening and draws nothing.
    const Edge* bridge = EdgeWithMiddleAt(map, {0, 500});
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->line, 0);
    EXPECT_EQ(bridge->half[0].fill | bridge->half[1].fill, 0);
  }
}

TEST_F(GapClosingTest, ClosedOutlinesGainNoBridgesAtTheirCorners) {
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(300, 300, 700, 700)});
  const std::vector<EdgeState> before = EdgeStates(map);
  Close(FaceAt(100, 100), kGap);
  Close(nullptr, kGap);
  EXPECT_EQ(EdgeStates(map), before);
}

TEST_F(GapClosingTest, GapsBetweenTwoOutlinesAreBridgedOnceEach) {
  // "[ ]": two brackets whose tips come 60 twips apart, top and bottom.
  Draw({"460,0 0,0 0,1000 460,1000", "540,0 1000,0 1000,1000 540,1000"});
  const uint32_t edges = map.edgeCount;
  Close(nullptr, kGap);
  EXPECT_EQ(CountBoundedFaces(map), 1);
  EXPECT_EQ(map.edgeCount, edges + 2);
}

// A thick "C": a band 200 twips wide round a hollow, open on the left
// through a mouth 60 twips tall.
constexpr const char* kThickC =
    "0,0 1000,0 1000,1000 0,1000 0,530 200,530 200,800 800,800 800,200 200,200 200,470 0,470 "
    "0,0";

TEST_F(GapClosingTest, ABridgeMustLieInsideTheClickedFace) {
  Draw({kThickC});
  const std::vector<EdgeState> before = EdgeStates(map);
  // Clicked in the band, the mouth lies outside the face.
  Close(FaceAt(100, 100), kGap);
  EXPECT_EQ(EdgeStates(map), before);
  // Clicked in the hollow, the mouth lies on the open paper.
  ASSERT_EQ(FaceAt(500, 500), nullptr);
  Close(nullptr, kGap);
  EXPECT_NE(FaceAt(500, 500), nullptr);
}

TEST_F(GapClosingTest, GapsOfOutlinesInsideTheClickedFaceAreBridged) {
  Draw({ClockwiseSquare(-1000, -1000, 3000, 3000), OpenSquare(0, 0, 1000, 40)});
  Close(FaceAt(-500, -500), kGap);
  EXPECT_EQ(CountBoundedFaces(map), 2);
  EXPECT_NE(FaceAt(500, 500), FaceAt(-500, -500));
}

TEST_F(GapClosingTest, GapsOutsideTheVisibleAreaStayOpen) {
  Draw({OpenSquare(0, 0, 1000, 40), OpenSquare(3000, 0, 1000, 40)});
  Close(nullptr, kGap, TwipsRect(-100, 2000, -100, 1100));
  EXPECT_NE(FaceAt(500, 500), nullptr);
  EXPECT_EQ(FaceAt(3500, 500), nullptr);
}

TEST_F(GapClosingTest, PastTheDeadlineNoFurtherOutlineIsSearched) {
  // One reading sets the deadline, the next comes before the second
  // outline is searched, later by step.
  struct Case {
    uint32_t step;
    int faces;
  } cases[] = {
      {kGapClosingMilliseconds + 1, 1},
      {kGapClosingMilliseconds, 2},  // exactly at the deadline the search goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    Reset();
    Draw({OpenSquare(0, 0, 1000, 40), OpenSquare(3000, 0, 1000, 40)});
    Close(nullptr, kGap, kWholeDrawing, AdvancingClock(c.step));
    EXPECT_EQ(CountBoundedFaces(map), c.faces);
  }
}

TEST_F(GapClosingTest, TheDeadlineHoldsAcrossTheTickCountsWrap) {
  Draw({OpenSquare(0, 0, 1000, 40), OpenSquare(3000, 0, 1000, 40)});
  // The deadline wraps past zero; the second reading, 5 ms on, does not.
  const uint32_t readings[] = {UINT32_MAX - 10, UINT32_MAX - 5};
  Close(nullptr, kGap, kWholeDrawing, [&, i = 0]() mutable { return readings[i++ % 2]; });
  EXPECT_EQ(CountBoundedFaces(map), 2);
}

// ---- Boundary numbering -----------------------------------------------

class BoundaryNumberingTest : public FillMapTest {};

TEST_F(BoundaryNumberingTest, InsideMeansInTheFaceOrOnTheOpenPaper) {
  // A face with a square hole.
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(300, 300, 700, 700)});
  Loop* face = FaceAt(100, 100);
  ASSERT_NE(face, nullptr);
  struct Case {
    const char* where;
    int32_t x, y;
    bool insideFace;
    bool onPaper;
  } cases[] = {
      {"in the face", 100, 500, true, false},
      {"in the hole", 500, 500, false, false},
      {"outside", 1500, 500, false, true},
      {"left of everything", -500, 500, false, true},
  };
  BoundaryNumbering withFace, withoutLoop;
  NumberLoopBoundaries(map, face, kGap, withFace);
  NumberLoopBoundaries(map, nullptr, kGap, withoutLoop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(IsInsideNumberedBoundary(map, withFace, MapPoint(c.x, c.y), true), c.insideFace);
    EXPECT_EQ(IsInsideNumberedBoundary(map, withoutLoop, MapPoint(c.x, c.y), false), c.onPaper);
  }
}

TEST_F(BoundaryNumberingTest, NearnessRunsAlongTheOutlineAndRoundItsStart) {
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(2000, 0, 3000, 1000)});
  Loop* face = FaceAt(500, 500);
  Loop* other = FaceAt(2500, 500);
  ASSERT_NE(face, nullptr);
  ASSERT_NE(other, nullptr);
  BoundaryNumbering numbering;
  NumberLoopBoundaries(map, nullptr, kGap, numbering);
  // Top level holds the two paper outlines; number the first face alone.
  NumberLoopBoundaries(map, face, kGap, numbering);
  ASSERT_EQ(numbering.loops.size(), 1u);
  // The half-edges in walking order: each side is 1000 twips, about 70
  // steps of an eighth of the gap.
  std::vector<HalfEdge*> sides;
  HalfEdge* h = face->firstHalf;
  do {
    sides.push_back(h);
    h = NextHalfEdgeOnFace(*h);
  } while (h != face->firstHalf);
  ASSERT_EQ(sides.size(), 4u);
  HalfEdge& first = *sides.front();
  HalfEdge& second = *sides[1];
  HalfEdge& last = *sides.back();
  EXPECT_TRUE(NearAlongBoundary(numbering, first, 0x8000, first, 0x9000));
  EXPECT_TRUE(NearAlongBoundary(numbering, first, kFixedOne, second, 0x1000));
  EXPECT_FALSE(NearAlongBoundary(numbering, first, kFixedHalf, second, kFixedHalf));
  EXPECT_TRUE(NearAlongBoundary(numbering, first, 0x1000, last, 0xF000)) << "round the start";
  EXPECT_FALSE(NearAlongBoundary(numbering, first, kFixedHalf, *sides[2], kFixedHalf));
  EXPECT_FALSE(NearAlongBoundary(numbering, first, 0, *other->firstHalf, 0)) << "not numbered";
}

}  // namespace
}  // namespace penmoor
