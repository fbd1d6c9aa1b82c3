// The tools' walks over a map: a click selecting a smooth run, a double
// click every connected line of one style, a fill with its outline and
// what is nested in it; the Ink Bottle's run between branch points; the
// Paint Bucket and Faucet on selected lines and fills; filling the inside
// of outlines; and a loop measured under a matrix.
#include "model/planar/tool_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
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

// Three curves joined tangentially: the controls on either side of each
// joint lie on one line through it.
constexpr const char* kSStroke = "0,0 c 50,-50 100,0 c 150,50 200,0 c 250,-50 300,0";
// A circle of four curves, every joint smooth.
constexpr const char* kCircle =
    "100,0 c 200,0 200,100 c 200,200 100,200 c 0,200 0,100 c 0,0 100,0";

class ToolOpsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    lineA = SolidLine(map, 20, 0xFF0000FF);
    lineB = SolidLine(map, 40, 0xFF00FF00);
    fillA = SolidFill(map, 0xFFFF0000);
    fillB = SolidFill(map, 0xFF00FFFF);
  }

  // A test that fails while the log is starved must not starve the next.
  void TearDown() override { SetChangeBlockSource(nullptr); }

  void Reset() {
    FreePlanarMapContents(map);
    SetUp();
  }

  // Each stroke as its own committed edit, then loops built (and rings
  // sorted) as a normalised map has them.
  void Draw(const std::vector<std::string>& strokes, StrokeStyle style) {
    for (const std::string& stroke : strokes) {
      SCOPED_TRACE("stroke " + stroke);
      ASSERT_EQ(AddStroke(map, stroke, style), 0);
      CommitEdit(map);
    }
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  // The edge passing within a few twips of a point in twips.
  Edge& EdgeAt(int32_t x, int32_t y) {
    Edge* edge = FindNearestEdge(map, MapPoint(x, y), TwipsToMapUnits(4), nullptr, nullptr);
    EXPECT_NE(edge, nullptr) << "no edge at " << x << "," << y;
    static Edge none{};
    return edge ? *edge : none;
  }

  Loop& FaceAt(int32_t x, int32_t y) {
    Loop* loop = FindLoopAtPoint(map, MapPoint(x, y));
    EXPECT_TRUE(loop && IsOuter(*loop)) << "no face at " << x << "," << y;
    static Loop none{};
    return loop ? *loop : none;
  }

  int CountSelectedLines() {
    int n = 0;
    for (const Edge* e : MapEdges(map)) n += IsEdgeLineSelected(*e);
    return n;
  }

  void ExpectValid() { EXPECT_EQ(CheckMapInvariants(map), ""); }

  PlanarMap map;
  uint16_t lineA = 0;
  uint16_t lineB = 0;
  uint16_t fillA = 0;
  uint16_t fillB = 0;
};

// ---- Arrow: smooth runs, connected lines, fill and outline ----------------

struct SmoothRunCase {
  const char* name;
  const char* stroke;
  Point click;
  std::vector<Point> selected;  // a point on each edge that must be selected
};

TEST_F(ToolOpsTest, AClickSelectsTheSmoothRunUpToCornersAndEnds) {
  const std::string withCorner = std::string(kSStroke) + " c 300,100 400,100";
  const SmoothRunCase cases[] = {
      {"middle of an S", kSStroke, {150, 25}, {{50, -25}, {150, 25}, {250, -25}}},
      {"first curve before a corner", withCorner.c_str(), {50, -25},
       {{50, -25}, {150, 25}, {250, -25}}},
      {"the curve after the corner", withCorner.c_str(), {325, 75}, {{325, 75}}},
      {"a closed circle of four curves", kCircle, {175, 175},
       {{175, 25}, {175, 175}, {25, 175}, {25, 25}}},
  };
  for (const SmoothRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Draw({c.stroke}, {lineA, 0, 0});
    ASSERT_EQ(SelectSmoothChain(map, EdgeAt(c.click.x, c.click.y), true), 0);
    ExpectValid();
    for (const Point& p : c.selected) EXPECT_TRUE(IsEdgeLineSelected(EdgeAt(p.x, p.y))) << p;
    EXPECT_EQ(CountSelectedLines(), static_cast<int>(c.selected.size()));

    ASSERT_EQ(SelectSmoothChain(map, EdgeAt(c.click.x, c.click.y), false), 0);
    ExpectValid();
    EXPECT_EQ(CountSelectedLines(), 0);
  }
}

// Style A: a cross, an arm off it and a stroke beyond a style-B piece.
//
//            A
//            │           A         A
//      A ────┼──── A ────── B ──────── A          A ──── (apart)
//            │
//            A ╲ A
TEST_F(ToolOpsTest, ADoubleClickSpreadsOverConnectedLinesOfOneStyleOnly) {
  Draw({"0,0 200,0", "100,-100 100,100", "100,100 200,200", "0,300 100,300", "300,0 400,0"},
       {lineA, 0, 0});
  Draw({"200,0 300,0"}, {lineB, 0, 0});
  const std::vector<Point> network = {{50, 0}, {150, 0}, {100, -50}, {100, 50}, {150, 150}};
  // One edge of the network already selected neither stops nor confuses
  // the spread: styles compare without the selection bit.
  ASSERT_EQ(SetEdgeLineSelected(map, EdgeAt(150, 150), true), 0);

  ASSERT_EQ(SelectConnectedLines(map, EdgeAt(50, 0), true), 0);
  ExpectValid();
  for (const Point& p : network) EXPECT_TRUE(IsEdgeLineSelected(EdgeAt(p.x, p.y))) << p;
  EXPECT_EQ(CountSelectedLines(), static_cast<int>(network.size()));

  ASSERT_EQ(SelectConnectedLines(map, EdgeAt(100, -50), false), 0);
  ExpectValid();
  EXPECT_EQ(CountSelectedLines(), 0);
}

// A spine running down with a two-piece tooth to the right of each
// vertex. Rings run in ascending angle, so every tooth is pushed before
// the spine's next vertex and waits while the walk goes on down: the
// pending teeth pile up until the fixed stack is full.
//
//   v0 ── m0 ── t0
//   │
//   v1 ── m1 ── t1
//   │
//   ...
TEST_F(ToolOpsTest, TheConnectedLinesStackStopsSpreadingWhenFull) {
  constexpr int kSpineVertices = 450;
  constexpr int32_t kStep = TwipsToMapUnits(20);
  auto link = [&](Point from, Point to) {
    Curve c;
    Curve::SetLine(from, to, c);
    Edge* e = nullptr;
    ASSERT_EQ(NewEdge(c, e), 0);
    e->line = lineA;
    ASSERT_EQ(LinkEdge(map, *e), 0);
  };
  for (int i = 0; i < kSpineVertices; ++i) {
    const Point v = {0, i * kStep};
    if (i + 1 < kSpineVertices) link(v, {0, (i + 1) * kStep});
    link(v, {kStep, v.y});
    link({kStep, v.y}, {2 * kStep, v.y});
  }
  ASSERT_EQ(SortVertexRings(map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");

  Edge* first = FindNearestEdge(map, {0, kStep / 2}, kStep / 4, nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(SelectConnectedLines(map, *first, true), 0);
  ExpectValid();
  // Walked down to v399, whose tooth fills the 400th slot: the spine edge
  // to v400 is selected but v400 is never pushed. Every pushed tooth's
  // outer piece is reached once the spine is done.
  constexpr int kReached = 400;
  int spine = 0, innerTeeth = 0, outerTeeth = 0;
  for (const Edge* e : MapEdges(map)) {
    if (!IsEdgeLineSelected(*e)) continue;
    if (e->curve.start.x == e->curve.end.x) {
      ++spine;
    } else {
      ++(e->curve.start.x == 0 ? innerTeeth : outerTeeth);
    }
  }
  EXPECT_EQ(spine, kReached);
  EXPECT_EQ(innerTeeth, kReached);
  EXPECT_EQ(outerTeeth, kReached);
}

// Three nested squares (a ring, a ring inside its hole, a square inside
// that) and a separate square.
TEST_F(ToolOpsTest, ADoubleClickOnAFillSelectsItsOutlineAndEverythingNestedInIt) {
  Draw({CounterclockwiseSquare(0, 0, 300, 300)}, {lineA, fillA, 0});
  Draw({CounterclockwiseSquare(50, 50, 250, 250)}, {lineA, fillB, fillA});
  Draw({CounterclockwiseSquare(100, 100, 200, 200)}, {lineA, fillA, fillB});
  Draw({CounterclockwiseSquare(500, 0, 600, 100)}, {lineA, fillA, 0});

  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "select" : "deselect");
    ASSERT_EQ(SelectLoopAndOutline(FaceAt(25, 150), on), 0);
    ExpectValid();
    for (const Edge* e : MapEdges(map)) {
      const bool nested = e->curve.start.x < TwipsToMapUnits(400);
      SCOPED_TRACE(testing::Message() << e->curve);
      EXPECT_EQ(IsEdgeLineSelected(*e), nested && on);
      for (const HalfEdge& h : e->half) {
        if (h.fill & kStyleIndexMask) {
          EXPECT_EQ((h.fill & kStyleSelectedBit) != 0, nested && on);
        }
      }
    }
  }
}

// ---- Ink Bottle ----------------------------------------------------------

struct InkRunCase {
  const char* name;
  std::vector<std::string> strokes;
  Point click;
  int restyled;
};

TEST_F(ToolOpsTest, TheInkBottleRestylesTheRunBetweenBranchPointsAndEnds) {
  const InkRunCase cases[] = {
      {"a square: corners of two edges do not stop it", {CounterclockwiseSquare(0, 0, 100, 100)}, {0, 50}, 4},
      {"a four-armed star: only the arm", {"0,0 200,200", "0,200 200,0"}, {50, 50}, 1},
      {"an open polyline runs to both ends", {"0,0 100,0 100,100 200,100"}, {100, 50}, 3},
      {"a T: the branch point stops it", {"0,0 200,0", "100,0 100,100"}, {100, 50}, 1},
  };
  for (const InkRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Draw(c.strokes, {lineA, 0, 0});
    ASSERT_EQ(RestyleLineChain(map, EdgeAt(c.click.x, c.click.y), lineB), 0);
    ExpectValid();
    int restyled = 0;
    for (const Edge* e : MapEdges(map)) {
      EXPECT_TRUE(e->line == lineA || e->line == lineB) << e->line;
      restyled += e->line == lineB;
    }
    EXPECT_EQ(restyled, c.restyled);
  }
}

TEST_F(ToolOpsTest, TheInkBottleRunTakesExactlyTheOldLineValueAndKeepsSelection) {
  // A polyline: a B piece in the middle and a selected A piece at the end.
  Draw({"0,0 100,0 200,0"}, {lineA, 0, 0});
  Draw({"200,0 300,0"}, {lineB, 0, 0});
  Draw({"300,0 400,0 500,0"}, {lineA, 0, 0});
  ASSERT_EQ(SetEdgeLineSelected(map, EdgeAt(450, 0), true), 0);

  const uint16_t lineC = SolidLine(map, 60, 0xFF000000);
  ASSERT_EQ(RestyleLineChain(map, EdgeAt(50, 0), lineC), 0);
  ExpectValid();
  EXPECT_EQ(EdgeAt(50, 0).line, lineC);
  EXPECT_EQ(EdgeAt(150, 0).line, lineC);
  EXPECT_EQ(EdgeAt(250, 0).line, lineB) << "another style stops the run";
  EXPECT_EQ(EdgeAt(350, 0).line, lineA);
  EXPECT_EQ(EdgeAt(450, 0).line, lineA | kStyleSelectedBit);

  ASSERT_EQ(RestyleLineChain(map, EdgeAt(450, 0), lineC), 0);
  ExpectValid();
  EXPECT_EQ(EdgeAt(450, 0).line, lineC | kStyleSelectedBit) << "the selection stays";
  EXPECT_EQ(EdgeAt(350, 0).line, lineA) << "an unselected line differs from a selected one";
}

TEST_F(ToolOpsTest, AnInkBottleRunIsUndoneAsOneEdit) {
  Draw({CounterclockwiseSquare(0, 0, 100, 100)}, {lineA, fillA, 0});
  const std::vector<EdgeState> before = EdgeStates(map);
  UndoRecorder undo(map);
  ASSERT_EQ(RestyleLineChain(map, EdgeAt(50, 0), lineB), 0);
  CommitEdit(map);
  ASSERT_NE(EdgeStates(map), before);
  ASSERT_EQ(undo.ReplayLastLog(), 0);
  ExpectValid();
  EXPECT_EQ(EdgeStates(map), before);
}

// ---- Paint Bucket and Faucet -----------------------------------------------

TEST_F(ToolOpsTest, ReadingStylesWithNothingSelectedYieldsAllZero) {
  Draw({CounterclockwiseSquare(0, 0, 100, 100)}, {lineA, fillA, 0});
  LineStyle line{};
  line.colour = 0x12345678;
  line.width = 99;
  line.params[0] = 7;
  FillStyle fill{};
  fill.colour = 0x12345678;
  fill.kind = kFillStipple;
  ASSERT_EQ(ApplySelectedLineStyle(map, 0, line), 0);
  ASSERT_EQ(ApplySelectedFillStyle(map, 0, fill), 0);
  EXPECT_TRUE(LineStylesEqual(line, LineStyle{}));
  EXPECT_EQ(line.width, 0);
  EXPECT_EQ(line.params[0], 0);
  EXPECT_TRUE(FillStylesEqual(fill, FillStyle{}));
  EXPECT_EQ(fill.kind, 0);

  // With all of them considered, the square's own styles come back.
  ASSERT_EQ(ApplySelectedLineStyle(map, kStyleAllParts, line), 0);
  ASSERT_EQ(ApplySelectedFillStyle(map, kStyleAllParts, fill), 0);
  EXPECT_EQ(line.colour, 0xFF0000FFu);
  EXPECT_EQ(line.width, 20);
  EXPECT_EQ(fill.colour, 0xFFFF0000u);
}

TEST_F(ToolOpsTest, ApplyingALineStyleChangesTheSelectedLinesOrAllAndKeepsSelection) {
  Draw({CounterclockwiseSquare(0, 0, 100, 100), CounterclockwiseSquare(200, 0, 300, 100)}, {lineA, 0, 0});
  ASSERT_EQ(SetEdgeLineSelected(map, EdgeAt(0, 50), true), 0);
  LineStyle wide{};
  wide.colour = 0xFF808080;
  wide.width = 80;

  ASSERT_EQ(ApplySelectedLineStyle(map, kStyleApply, wide), 0);
  ExpectValid();
  const uint16_t wideIndex = FindOrAddLineStyle(map, wide);
  EXPECT_EQ(EdgeAt(0, 50).line, wideIndex | kStyleSelectedBit);
  for (const Edge* e : MapEdges(map)) {
    if (e != &EdgeAt(0, 50)) {
      EXPECT_EQ(e->line, lineA);
    }
  }
  LineStyle read{};
  ASSERT_EQ(ApplySelectedLineStyle(map, 0, read), 0);
  EXPECT_TRUE(LineStylesEqual(read, wide)) << "the Faucet reads what was applied";

  ASSERT_EQ(ApplySelectedLineStyle(map, kStyleApply | kStyleAllParts, wide), 0);
  ExpectValid();
  for (const Edge* e : MapEdges(map)) EXPECT_EQ(e->line & kStyleIndexMask, wideIndex);
  EXPECT_EQ(CountSelectedLines(), 1);
}

TEST_F(ToolOpsTest, ApplyingAFillStyleRestylesSelectedFacesWithTheirHoles) {
  Draw({CounterclockwiseSquare(0, 0, 300, 300)}, {0, fillA, 0});
  Draw({CounterclockwiseSquare(100, 100, 200, 200)}, {0, 0, fillA});  // a hole
  Draw({CounterclockwiseSquare(500, 0, 600, 100)}, {0, fillA, 0});
  SetLoopFillSelected(FaceAt(50, 50), true);
  FillStyle style{};
  style.colour = 0xFF00FF00;

  ASSERT_EQ(ApplySelectedFillStyle(map, kStyleApply, style), 0);
  ExpectValid();
  const uint16_t green = FindOrAddFillStyle(map, style);
  EXPECT_EQ(FaceAt(50, 50).fill, green | kStyleSelectedBit);
  EXPECT_EQ(FaceAt(550, 50).fill, fillA);
  for (const Edge* e : MapEdges(map)) {
    if (e->curve.start.x >= TwipsToMapUnits(400)) continue;
    for (const HalfEdge& h : e->half) {
      if (h.fill) {
        EXPECT_EQ(h.fill, green | kStyleSelectedBit) << e->curve;
      }
    }
  }
}

TEST_F(ToolOpsTest, ApplyingAnAllZeroFillStyleRemovesSelectedFillsAndTheirSelection) {
  Draw({CounterclockwiseSquare(0, 0, 100, 100), CounterclockwiseSquare(200, 0, 300, 100)}, {lineA, fillA, 0});
  SetLoopFillSelected(FaceAt(50, 50), true);
  FillStyle none{};

  ASSERT_EQ(ApplySelectedFillStyle(map, kStyleApply, none), 0);
  ExpectValid();
  for (const Edge* e : MapEdges(map)) {
    const bool first = e->curve.start.x < TwipsToMapUnits(150);
    EXPECT_EQ(e->half[0].fill | e->half[1].fill, first ? 0 : fillA) << e->curve;
  }
  FillStyle read{};
  ASSERT_EQ(ApplySelectedFillStyle(map, 0, read), 0);
  EXPECT_TRUE(FillStylesEqual(read, FillStyle{})) << "nothing is selected any more";
}

// Every walk that changes edges passes the undo log's failure on and
// changes nothing before it.
TEST_F(ToolOpsTest, WalksPassOnALogThatCannotGrow) {
  Draw({CounterclockwiseSquare(0, 0, 100, 100)}, {lineA, fillA, 0});
  const std::vector<EdgeState> before = EdgeStates(map);
  UndoRecorder undo(map);
  LineStyle wide{};
  wide.colour = 0xFF808080;
  wide.width = 80;
  const struct {
    const char* name;
    std::function<int()> run;
  } operations[] = {
      {"SelectSmoothChain", [&] { return SelectSmoothChain(map, EdgeAt(0, 50), true); }},
      {"SelectConnectedLines", [&] { return SelectConnectedLines(map, EdgeAt(0, 50), true); }},
      {"SelectLoopAndOutline", [&] { return SelectLoopAndOutline(FaceAt(50, 50), true); }},
      {"RestyleLineChain", [&] { return RestyleLineChain(map, EdgeAt(0, 50), lineB); }},
      {"ApplySelectedLineStyle",
       [&] { return ApplySelectedLineStyle(map, kStyleApply | kStyleAllParts, wide); }},
  };
  SetChangeBlockSource([]() -> MapChangeBlock* { return nullptr; });
  for (const auto& op : operations) {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(op.run(), -1);
    ExpectValid();
    EXPECT_EQ(EdgeStates(map), before);
  }
  SetChangeBlockSource(nullptr);
}

// ---- Inside of outlines --------------------------------------------------

struct InteriorCase {
  const char* name;
  int squares;     // nested, 100 twips apart
  bool bordering;  // else even-odd
  std::vector<bool> filled;  // each face, outermost first
};

TEST_F(ToolOpsTest, FillingTheInsideOfNestedOutlines) {
  const InteriorCase cases[] = {
      {"even-odd, two squares: the ring", 2, false, {true, false}},
      {"even-odd, three squares: the ring and the middle", 3, false, {true, false, true}},
      {"bordering, three squares: the face inside the outline", 3, true, {true, false, false}},
  };
  for (const InteriorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    for (int i = 0; i < c.squares; ++i) {
      const int32_t lo = 100 * i, hi = 100 * (2 * c.squares - i);
      Draw({CounterclockwiseSquare(lo, lo, hi, hi)}, {lineA, 0, 0});
    }
    ASSERT_EQ(FillMapInterior(map, fillB, c.bordering), 0);
    ExpectValid();
    for (int i = 0; i < c.squares; ++i) {
      SCOPED_TRACE("face " + std::to_string(i));
      const int32_t inside = 100 * i + 50;
      const Loop& face = FaceAt(inside, inside);
      EXPECT_EQ(face.fill, c.filled[i] ? fillB : 0);
      // The hole's side of the next square carries the face's fill too.
      if (i + 1 < c.squares) {
        EXPECT_EQ(EdgeAt(100 * (i + 1), 100 * c.squares).half[1].fill, face.fill);
      }
    }
  }
}

TEST_F(ToolOpsTest, BorderingFillTakesEveryFaceAlongTheOutline) {
  // A square cut in two by a line, with a small square in the right half.
  Draw({CounterclockwiseSquare(0, 0, 200, 100), "100,0 100,100", CounterclockwiseSquare(140, 40, 160, 60)}, {lineA, 0, 0});
  ASSERT_EQ(FillMapInterior(map, fillA, true), 0);
  ExpectValid();
  EXPECT_EQ(FaceAt(50, 50).fill, fillA);
  EXPECT_EQ(FaceAt(120, 50).fill, fillA);
  EXPECT_EQ(FaceAt(150, 50).fill, 0);
}

TEST_F(ToolOpsTest, LoopBoundsInTwipsAreTightAndTransformed) {
  // The curve bulges to y = 50 while its control lies at y = 100.
  Draw({"0,0 c 50,100 100,0 0,0"}, {lineA, fillA, 0});
  Loop& face = FaceAt(50, 20);
  Matrix identity, scaled;
  Matrix::SetIdentity(identity);
  Matrix::SetScale(2 * kFixedOne, 3 * kFixedOne, scaled);
  scaled.tx = 10;
  scaled.ty = -20;
  Rect out;
  GetLoopBoundsTransformed(face, identity, out);
  EXPECT_EQ(out, (Rect{0, 100, 0, 50}));
  GetLoopBoundsTransformed(face, scaled, out);
  EXPECT_EQ(out, (Rect{10, 210, -20, 130}));
}

}  // namespace
}  // namespace penmoor
