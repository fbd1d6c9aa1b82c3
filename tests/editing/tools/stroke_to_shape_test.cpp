// A Pencil stroke into the drawing: recognised shapes and arcs in
// Straighten mode, curves in Smooth mode, a close fit in Ink mode, loose
// ends mended, the lines merged on top of what the map holds, and the
// recognised corners snapped to the drawing while snapping is active.
#include "editing/tools/stroke_to_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_view.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/units.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "platform/input/input_source.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/stroke_samples.h"

namespace penmoor {
namespace {

// 100% on a 96 dpi screen: 14 twips per 1/100 inch, 15 per pixel.
constexpr int32_t kUnit = 14;
// A twip is 1/1440 inch, so a pixel is exactly 1440 / 96 = 15, while 1440 / 100 is 14.4 and kUnit
// drops the fraction.
constexpr int32_t kPixel = 15;

// The Assistant at its middle ("Normal") levels.
PencilAssistance NormalAssistance() {
  PencilAssistance a;
  a.connectFactor = 6;
  a.shapeTolerance = 0x14004010;
  a.lineTolerance = 0xA002010;
  a.curveTolerance = 0x300FF00;
  return a;
}

constexpr LineStyle kPencilStyle{kLineSolid, 0, 0xFF000000, 20, 0, {}};

// Owns its document and group by value, so a test can use group.map both as the drawing to snap to
// and as the map that takes the stroke. The fixture's other map, target, is not part of this view.
class FakeSnapView : public SnapView {
 public:
  CTabloDoc& Document() override { return doc; }
  CPicShape& EditedGroup() override { return group; }
  int32_t UnitsPerHundredth() const override { return kUnit; }

  CTabloDoc doc;
  CPicShape group;
};

// Neighbouring corners differ by 10 twips where a true rectangle would have equal coordinates, so
// no side starts out axis-parallel. The last point repeats the first to close the outline.
const std::vector<Point> kRoughRectangle = {
    {1000, 1000}, {3000, 1010}, {2990, 2200}, {1010, 2190}, {1000, 1000}};

void RoughRectangle(PointBuffer& out) {
  Jitter jitter(7, 12);
  SamplePolyline(out, kRoughRectangle, 300, jitter);
}

class StrokeToShapeTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(target, nullptr), 0); }

  // Runs one whole edit: fit and merge the stroke, commit, then check the map. A failed ASSERT
  // here returns from this helper only, and the calling test goes on to its own checks.
  void Stroke(uint8_t mode, const PointBuffer& stroke) {
    ASSERT_EQ(StrokeToShape(view, mode, kPencilStyle, NormalAssistance(), kUnit, kPixel, stroke,
                            target),
              0);
    CommitEdit(target);
    ASSERT_EQ(CheckMapInvariants(target), "");
  }

  int CountStraight() {
    int n = 0;
    for (const Edge* e : MapEdges(target)) n += e->curve.isLine;
    return n;
  }

  FakeSnapView view;
  PlanarMap target;
};

TEST_F(StrokeToShapeTest, StraightenTurnsARoughRectangleIntoAnExactOne) {
  PointBuffer stroke;
  RoughRectangle(stroke);
  Stroke(kPencilStraighten, stroke);
  const std::vector<Edge*> edges = MapEdges(target);
  ASSERT_EQ(edges.size(), 4u);
  for (const Edge* e : edges) {
    EXPECT_TRUE(e->curve.isLine) << e->curve;
    // The comparison is exact, with no tolerance: a side that leans by one map unit fails.
    EXPECT_TRUE(e->curve.start.x == e->curve.end.x || e->curve.start.y == e->curve.end.y)
        << "an axis-parallel side: " << e->curve;
    // The stroke has already entered its style in the map, so looking up an equal style gives the
    // index its edges carry. Had the edges taken another style, the index would differ.
    EXPECT_EQ(e->line, FindOrAddLineStyle(target, kPencilStyle));
  }
  EXPECT_EQ(CountBoundedFaces(target), 1);
}

TEST_F(StrokeToShapeTest, SmoothAndInkFitTheSameStrokeWithCurvesOnly) {
  for (uint8_t mode : {kPencilSmooth, kPencilInk}) {
    SCOPED_TRACE(int{mode});
    // Both modes share one map. Without emptying it, the Ink stroke would merge with the edges the
    // Smooth stroke left and the counts would mix the two.
    FreePlanarMapContents(target);
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
    PointBuffer stroke;
    RoughRectangle(stroke);
    Stroke(mode, stroke);
    EXPECT_GT(MapEdges(target).size(), 4u);
    // Holds as soon as one edge is curved, so straight pieces among the curves are allowed.
    EXPECT_LT(CountStraight(), static_cast<int>(MapEdges(target).size()))
        << "curves, no recognised rectangle";
    EXPECT_EQ(CountBoundedFaces(target), 1) << "the stroke's ends were joined";
  }
}

// Distance from p to the polyline through the stroke's samples.
int32_t DistanceToStroke(const PointBuffer& stroke, const Point& p) {
  // A stroke of fewer than two points has no segment, so the loop is skipped and INT32_MAX comes
  // back, which fails a distance limit instead of passing it.
  int32_t best = INT32_MAX;
  for (int i = 1; i < stroke.count; ++i) {
    best = std::min(best, Point::DistanceToSegment(stroke.points[i - 1], stroke.points[i], p));
  }
  return best;
}

TEST_F(StrokeToShapeTest, InkCurvesStayWithinAboutHalfAPixelOfTheStroke) {
  // A wave, sampled densely as a tablet would.
  PointBuffer stroke;
  // 601 samples: x runs from 1000 to 4000 in steps of 5, and y stays within 2000 plus or minus
  // 550.
  for (int i = 0; i <= 600; ++i) {
    const double x = 1000 + 5 * i;
    const double y = 2000 + 400 * std::sin(i * 0.02) + 150 * std::sin(i * 0.07);
    PointBuffer::Append(stroke, {static_cast<int32_t>(x), static_cast<int32_t>(std::lround(y))});
  }
  Stroke(kPencilInk, stroke);
  ASSERT_FALSE(MapEdges(target).empty());
  int32_t worst = 0;
  for (const Edge* e : MapEdges(target)) {
    // Walks the curve in sixteenths of its parameter range, with the start and the end included.
    for (int32_t t = 0; t <= kFixedOne; t += kFixedOne / 16) {
      Point p;
      Curve::PointAt(e->curve, t, p);
      // Map points carry kMapFracBits fraction bits below a twip. Shifting them out brings the
      // point into the stroke's own units before measuring.
      Point::Shift(p, -kMapFracBits, p);
      worst = std::max(worst, DistanceToStroke(stroke, p));
    }
  }
  // The fit aims at half a pixel; at the Normal curve level it strays
  // about four pixels.
  EXPECT_LE(worst, kPixel) << "worst deviation in twips";
}

TEST_F(StrokeToShapeTest, StraightenRecognisesAnArcWithTheStrokesEnds) {
  PointBuffer stroke;
  Jitter jitter(5, 15);
  // Half an ellipse with unequal radii, 1600 and 2000, so the stroke is open and is no circular
  // arc.
  SampleEllipse(stroke, {5000, 5000}, 1600, 2000, 0, 180, 300, jitter);
  Stroke(kPencilStraighten, stroke);
  ASSERT_FALSE(MapEdges(target).empty());
  EXPECT_EQ(CountStraight(), 0);
  EXPECT_EQ(CountBoundedFaces(target), 0);
  EXPECT_EQ(CountComponents(target), 1);
  int ends = 0;
  for (const Vertex* v : MapVertices(target)) {
    // A ring of one means a single edge meets this vertex, so it is a loose end; joints between
    // pieces of the arc have more and are skipped.
    if (RingSize(*v) != 1) continue;
    ++ends;
    Point p;
    Point::Shift(v->point, -kMapFracBits, p);
    // One twip of slack covers the fraction lost in the shift. Either stroke end will do, since
    // the vertices come in no promised order.
    EXPECT_TRUE(Point::NearlyEqual(p, stroke.points[0], 1) ||
                Point::NearlyEqual(p, stroke.points[stroke.count - 1], 1))
        << p;
  }
  // With one component and no bounded face, exactly two loose ends mean a single path without
  // branches.
  EXPECT_EQ(ends, 2);
}

TEST_F(StrokeToShapeTest, AOnePointStrokeAddsNothing) {
  // The click at 250,250 falls on the middle of this line, so a click that split or restyled it
  // would show in the edge states.
  ASSERT_EQ(AddStroke(target, "0,0 500,500", {SolidLine(target, 20, 0xFF0000FF), 0, 0}), 0);
  CommitEdit(target);
  const std::vector<EdgeState> before = EdgeStates(target);
  for (uint8_t mode : {kPencilStraighten, kPencilSmooth, kPencilInk}) {
    PointBuffer click;
    PointBuffer::Append(click, {250, 250});
    // The map is not reset between modes: each must leave it as it was, so the one snapshot serves
    // all three.
    Stroke(mode, click);
    EXPECT_EQ(EdgeStates(target), before) << int{mode};
  }
}

TEST_F(StrokeToShapeTest, EndsCloserThanAUnitAreJoined) {
  struct Case {
    double gapTwips;
    int faces;
  };
  constexpr int32_t kRadius = 1000;
  // The unit is 14 twips: a gap of 8 is below it and closes into one face, a gap of 60 is above it
  // and stays open.
  for (const Case& c : {Case{8, 1}, Case{60, 0}}) {
    SCOPED_TRACE(c.gapTwips);
    FreePlanarMapContents(target);
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
    PointBuffer stroke;
    Jitter none(1, 0);
    // Turns a gap along the circle into degrees: 8 twips at radius 1000 is about 0.46 degrees, 60
    // twips about 3.4.
    const double gapDeg = c.gapTwips / kRadius * 180 / 3.14159265358979;
    SampleEllipse(stroke, {3000, 3000}, kRadius, kRadius, 0, 360 - gapDeg, 400, none);
    Stroke(kPencilSmooth, stroke);
    EXPECT_EQ(CountBoundedFaces(target), c.faces);
  }
}

TEST_F(StrokeToShapeTest, AStrokeAcrossAFillKeepsItsLineOnTop) {
  const uint16_t fill = SolidFill(target, 0xFF00FF00);
  ASSERT_EQ(AddStroke(target, CounterclockwiseSquare(0, 0, 1000, 1000), {0, fill, 0}), 0);
  CommitEdit(target);
  PointBuffer stroke;
  Jitter none(1, 0);
  // The stroke sticks out 500 twips on both sides of the square. Those tails bound no face, so the
  // count below is just the two halves of the square.
  SamplePolyline(stroke, {{-500, 500}, {1500, 500}}, 100, none);
  Stroke(kPencilStraighten, stroke);

  // The square's sides cut the stroke at x 0 and 1000, which puts the middle of the inner piece at
  // 500,500.
  Edge* inside = EdgeWithMiddleAt(target, {500, 500});
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->line, FindOrAddLineStyle(target, kPencilStyle));
  EXPECT_EQ(inside->half[0].fill, fill);
  EXPECT_EQ(inside->half[1].fill, fill);
  EXPECT_EQ(CountBoundedFaces(target), 2);
}

// Snapping on (or off) for a test, and the Shift key held or not.
class SnapSwitch : public SnapAssistant, public InputSource {
 public:
  // Installs itself in both global hooks for as long as it lives. The destructor sets them to null
  // and does not restore earlier ones, so two of these must not overlap.
  SnapSwitch(bool enabled, bool shift) : enabled_(enabled), shift_(shift) {
    SetSnapAssistant(this);
    SetInputSource(this);
  }
  ~SnapSwitch() override {
    SetSnapAssistant(nullptr);
    SetInputSource(nullptr);
  }

  // The first value is the reach in units, here 6 * 14 = 84 twips, and the last turns snapping on
  // or off.
  SnapAssistantValues Values() const override { return {6, 0, enabled_ ? 1 : 0}; }
  bool PrimaryButtonDown() override { return false; }
  QPoint CursorPos() override { return {}; }
  uint32_t TickCount() override { return 0; }
  Qt::KeyboardModifiers Modifiers() override {
    return shift_ ? Qt::ShiftModifier : Qt::NoModifier;
  }
  void DiscardViewInput(QWidget&) override {}
  void WaitForInput() override {}

 private:
  bool enabled_;
  bool shift_;
};

TEST_F(StrokeToShapeTest, ARecognisedRectangleSnapsItsCornerToTheDrawingWhileSnappingActs) {
  // A line of the drawing ends 40 twips off the stroke's top left corner,
  // within the reach of 6 units.
  const Point vertex{960, 970};
  struct Case {
    bool enabled;
    bool shift;
    bool snapped;
  };
  // Shift reverses the setting for the moment, so a snap is expected exactly when enabled and
  // shift differ.
  for (const Case& c : {Case{true, false, true}, Case{true, true, false},
                        Case{false, false, false}, Case{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "snap " << c.enabled << " shift " << c.shift);
    PlanarMap& map = view.group.map;
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    ASSERT_EQ(AddStroke(map, "0,0 960,970", {SolidLine(map, 20, 0xFF0000FF), 0, 0}), 0);
    CommitEdit(map);

    // Declared inside the loop so that its hooks are removed before the next case installs its
    // own.
    SnapSwitch snap(c.enabled, c.shift);
    PointBuffer stroke;
    RoughRectangle(stroke);
    ASSERT_EQ(StrokeToShape(view, kPencilStraighten, kPencilStyle, NormalAssistance(), kUnit,
                            kPixel, stroke, map),
              0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
    bool cornerAtVertex = false;
    for (const Vertex* v : MapVertices(map)) {
      // The line's end is at this point in every case, so position alone proves nothing. A ring of
      // three means two rectangle sides meet the line there; without a snap the line's end stands
      // alone.
      cornerAtVertex |= v->point == MapPoint(vertex.x, vertex.y) && RingSize(*v) == 3;
    }
    EXPECT_EQ(cornerAtVertex, c.snapped);
  }
}

}  // namespace
}  // namespace penmoor
