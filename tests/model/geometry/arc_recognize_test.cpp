#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "model/geometry/shape_recognize.h"
#include "model/geometry/units.h"
#include "tests/support/stroke_samples.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// The Assistant's "Normal" shape level: 20 units, but at least 1/16 and
// at most 1/4 of the stroke's smaller side.
constexpr PackedTolerance kShapeNormal = 0x14004010;
// Twips per 1/100 inch of screen at 100% zoom on a 96 dpi display.
constexpr int32_t kUnit = 15;
constexpr int kSamples = 300;

struct ArcCase {
  int sweepDeg;        // 180 half, 90 quarter
  int orientationDeg;  // 0 smile, 180 frown; quarter: 0 bulges to the bottom right
  bool drawnBackward;  // against the template's order
};

// The arc of the ellipse around (5000, 5000) starting at the orientation
// angle, as the templates run it: the half ellipse at 0 is a smile drawn
// from its right end, the quarter at 0 runs from right of the centre down
// to below it. Each is at most twice as wide as deep.
void DrawArc(const ArcCase& c, PointBuffer& out, Jitter& jitter) {
  const bool chordHorizontal = c.orientationDeg % 180 == 0;
  int32_t rx = 2400, ry = 1800;
  if (c.sweepDeg == 180) {
    rx = chordHorizontal ? 1600 : 2000;
    ry = chordHorizontal ? 2000 : 1600;
  }
  const double start = c.drawnBackward ? c.orientationDeg + c.sweepDeg : c.orientationDeg;
  const double sweep = c.drawnBackward ? -c.sweepDeg : c.sweepDeg;
  SampleEllipse(out, {5000, 5000}, rx, ry, start, sweep, kSamples, jitter);
}

std::vector<ArcCase> AllArcCases() {
  std::vector<ArcCase> cases;
  for (int sweep : {180, 90}) {
    for (int orientation : {0, 90, 180, 270}) {
      for (bool backward : {false, true}) cases.push_back({sweep, orientation, backward});
    }
  }
  return cases;
}

int32_t NearestSampleDistance(const PointBuffer& stroke, const Point& p) {
  int32_t nearest = INT32_MAX;
  for (int i = 0; i < stroke.count; ++i) {
    nearest = std::min(nearest, Point::Distance(stroke.points[i], p));
  }
  return nearest;
}

TEST(RecognizeArc, FindsEachArcInEachOrientationAndDirection) {
  for (const ArcCase& c : AllArcCases()) {
    SCOPED_TRACE(testing::Message() << c.sweepDeg << " deg at " << c.orientationDeg
                                    << (c.drawnBackward ? " backward" : " forward"));
    Jitter jitter(5, 20);
    PointBuffer stroke;
    DrawArc(c, stroke, jitter);
    const Point& first = stroke.points[0];
    const Point& last = stroke.points[stroke.count - 1];

    ArcMatch arc;
    ASSERT_TRUE(RecognizeArc(stroke, arc, kShapeNormal, kUnit));
    EXPECT_EQ(arc.sweep, c.sweepDeg * kDegree);
    EXPECT_EQ(arc.orientation, c.orientationDeg * kDegree);
    EXPECT_EQ(arc.reversed, c.drawnBackward ? 1 : 0);
    EXPECT_EQ(arc.start, c.drawnBackward ? last : first);
    if (c.sweepDeg == 180) {
      Rect bounds;
      PointBuffer::GetBounds(stroke, bounds);
      EXPECT_EQ(arc.extent, c.orientationDeg % 180 == 0 ? bounds.ymax - bounds.ymin
                                                        : bounds.xmax - bounds.xmin);
    }

    // Built in the stroke's direction, exactly through its ends, and
    // bulging the way the stroke does.
    Path path;
    ASSERT_EQ(MakeArcPath(path, arc), 0);
    EXPECT_EQ((Point{path.entries[0].x, path.entries[0].y}), first);
    EXPECT_EQ((Point{path.entries[path.count - 1].x, path.entries[path.count - 1].y}), last);
    const std::vector<Curve> curves = CurvesOf(path);
    EXPECT_EQ(curves.size(), c.sweepDeg == 180 ? 4u : 2u);
    for (const Curve& curve : curves) {
      Point middle;
      Curve::PointAt(curve, kFixedHalf, middle);
      EXPECT_LT(NearestSampleDistance(stroke, middle), 80) << curve;
    }
  }
}

TEST(RecognizeArc, RefusesStrokesThatAreNoCandidates) {
  Jitter none(1, 0);
  PointBuffer smile;
  DrawArc({180, 0, false}, smile, none);
  PointBuffer straight;  // diagonal, so its bounds are square
  SamplePolyline(straight, {{0, 0}, {3000, 3000}}, kSamples, none);
  PointBuffer three;
  ParsePoints("0,0 1500,3000 3000,0", three);

  ArcMatch arc;
  EXPECT_FALSE(RecognizeArc(smile, arc, 0, kUnit)) << "recognition off";
  EXPECT_FALSE(RecognizeArc(three, arc, kShapeNormal, kUnit)) << "3 points";
  EXPECT_FALSE(RecognizeArc(straight, arc, kShapeNormal, kUnit)) << "straight";
}

// The most tolerant shape level seen at 50% zoom: the curved templates
// then accept strokes made of straight lines too.
constexpr PackedTolerance kShapeTolerant = 0x1E004020;
constexpr int32_t kUnitAtHalfZoom = 30;

// A vee, and a right angle with its corner cut off: each lies within the
// tolerance of a curved template, but nearer its straight-sided rival,
// so neither is an arc.
TEST(RecognizeArc, StrokeNearerItsStraightRivalIsNoArc) {
  struct Case {
    const char* name;
    std::vector<Point> corners;
    const ShapeTemplate& curved;
  };
  const Case cases[] = {
      {"vee", {{4000, 1000}, {2500, 4000}, {1000, 1000}}, kHalfEllipseTemplate},
      {"cut right angle",
       {{4000, 1000}, {4000, 3000}, {3000, 4000}, {1000, 4000}},
       kQuarterEllipseTemplate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Jitter jitter(9, 20);
    PointBuffer stroke;
    SamplePolyline(stroke, c.corners, kSamples, jitter);
    Rect bounds;
    PointBuffer::GetBounds(stroke, bounds);
    const int32_t tol = ScaleTolerance(kShapeTolerant, kUnitAtHalfZoom, 3000);
    ShapeTemplate curved = c.curved;
    TemplateBoxOnto(bounds, curved.matrix);
    ASSERT_LT(ShapeTemplate::Match(stroke, curved, tol), tol) << "the fixture must be close";

    ArcMatch arc;
    EXPECT_FALSE(RecognizeArc(stroke, arc, kShapeTolerant, kUnitAtHalfZoom));
  }
}

TEST(MakeArcPath, RefusesOtherSweepsAndLeavesThePathEmpty) {
  Path path;
  ParsePath("0,0 100,0", path);
  const ArcMatch match = {{0, 0}, {1000, 0}, 500, 0, 45 * kDegree, 0};
  EXPECT_EQ(MakeArcPath(path, match), -1);
  EXPECT_EQ(path.count, 0);
}

}  // namespace
}  // namespace penmoor
