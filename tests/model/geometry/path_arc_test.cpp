/*
 * Checks the outlines built from rects, ellipses, arcs, polar points and rect handles. Expected
 * points come from floating-point trigonometry on one fixed ellipse, and the built path is
 * compared with them within a small tolerance. A path stores on-curve and control entries, and two
 * controls in a row imply a joint between them, so the tests look at the raw entries for the
 * storage and at CurvesOf for the shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// The ellipse inscribed in this rect: centre (1000, 500), radii 1000, 500.
constexpr Rect kBox = {0, 2000, 0, 1000};
// Rounding of the 16.16 trigonometry and matrix, in units.
constexpr double kOnEllipseTol = 2;

double Radians(double degrees) { return degrees * M_PI / 180; }

// Positive angles turn +x toward +y: clockwise on the page.
Point OnEllipse(double degrees) {
  // The centre and radii are those of kBox written out as numbers, here and in EllipseRadius; a
  // change to kBox must change both.
  return {static_cast<int32_t>(std::lround(1000 + 1000 * std::cos(Radians(degrees)))),
          static_cast<int32_t>(std::lround(500 + 500 * std::sin(Radians(degrees))))};
}

// 1 on the ellipse, above 1 outside.
double EllipseRadius(const Point& p) {
  // Each axis is divided by its radius, so a tolerance of 0.005 allows 5 units along x but only
  // 2.5 along y.
  return std::hypot((p.x - 1000) / 1000.0, (p.y - 500) / 500.0);
}

void ExpectNear(const Point& p, const Point& q, const std::string& what) {
  EXPECT_NEAR(p.x, q.x, kOnEllipseTol) << what << ": " << p << " vs " << q;
  EXPECT_NEAR(p.y, q.y, kOnEllipseTol) << what << ": " << p << " vs " << q;
}

// Flags are summed as 0 or 1. Each control stands for one quadratic piece, so this also counts the
// curved pieces.
int ControlCount(const Path& path) {
  int n = 0;
  for (int i = 0; i < path.count; ++i) n += path.entries[i].isControl;
  return n;
}

TEST(RectPathTest, TheOutlineRunsClockwiseOnThePageAndCloses) {
  Path path;
  ASSERT_EQ(MakeRectPath(path, {0, 100, 0, 50}), 0);
  EXPECT_EQ(Describe(path), "0,0 100,0 100,50 0,50 0,0");
  std::vector<Curve> expected;
  // The closing edge is a stored line back to the first corner, not an implied chord.
  for (const char* c : {"0,0 100,0", "100,0 100,50", "100,50 0,50", "0,50 0,0"})
    expected.push_back(CurveOf(c));
  EXPECT_EQ(CurvesOf(path), expected);

  // Building again replaces the old outline; a point-sized rect is one entry.
  ASSERT_EQ(MakeRectPath(path, {5, 5, 7, 7}), 0);
  EXPECT_EQ(Describe(path), "5,7");
}

TEST(EllipsePathTest, EightPiecesJoinOnTheEllipseEvery45Degrees) {
  Path path;
  ASSERT_EQ(MakeEllipsePath(path, kBox), 0);
  // One start, eight controls and one end. The seven inner joints are not stored: each is implied
  // between two neighbouring controls.
  ASSERT_EQ(path.count, 1 + 8 + 1);
  EXPECT_EQ(ControlCount(path), 8);
  EXPECT_FALSE(path.entries[0].isControl);
  EXPECT_FALSE(path.entries[9].isControl);
  EXPECT_EQ(path.entries[0].x, 2000);
  EXPECT_EQ(path.entries[0].y, 500);

  std::vector<Curve> curves = CurvesOf(path);
  ASSERT_EQ(curves.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    ExpectNear(curves[i].start, OnEllipse(45 * i), "start of piece " + std::to_string(i));
    ExpectNear(curves[i].end, OnEllipse(45 * (i + 1)), "end of piece " + std::to_string(i));
    Point mid;
    // Joints alone would not show a wrong control, so the middle of each piece must lie on the
    // ellipse too.
    Curve::PointAt(curves[i], kFixedHalf, mid);
    EXPECT_NEAR(EllipseRadius(mid), 1, 0.005) << "piece " << i << " bulges to " << mid;
  }
  // Compared exactly, unlike the points above: a gap of one unit would leave the outline open.
  EXPECT_EQ(curves.back().end, curves.front().start) << "the outline closes exactly";
}

TEST(ArcPathTest, ArcsArePiecesOfAtMost45DegreesFromStartToEnd) {
  struct Case {
    double start;
    double sweep;
    int controls;
  };
  // 45.5 degrees still fits in one piece and 46 takes two. Half a degree takes no control at all,
  // leaving a straight line between two points about 4 units apart. A negative sweep runs the
  // other way with the same number of pieces.
  const Case cases[] = {
      {0, 90, 2},   {90, 180, 4}, {0, -90, 2}, {30, 10, 1},
      {0, 45.5, 1}, {0, 46, 2},   {0, 0.5, 0}, {-45, 360, 8},
  };
  for (const Case& c : cases) {
    Path path;
    // Angles are passed in fixed-point degrees, so fractions such as 45.5 are scaled by kDegree
    // and rounded.
    const auto fixed = [](double degrees) {
      return static_cast<int32_t>(std::lround(degrees * kDegree));
    };
    ASSERT_EQ(Path::AppendArc(path, kBox, fixed(c.start), fixed(c.sweep)), 0);
    const std::string what =
        "arc from " + std::to_string(c.start) + " over " + std::to_string(c.sweep);
    EXPECT_EQ(ControlCount(path), c.controls) << what;
    EXPECT_EQ(path.count, c.controls + 2) << what;
    ExpectNear({path.entries[0].x, path.entries[0].y}, OnEllipse(c.start), what + " start");
    const PathEntry& last = path.entries[path.count - 1];
    EXPECT_FALSE(last.isControl) << what;
    ExpectNear({last.x, last.y}, OnEllipse(c.start + c.sweep), what + " end");
    for (const Curve& curve : CurvesOf(path)) {
      EXPECT_NEAR(EllipseRadius(curve.end), 1, 0.005) << what << " joint " << curve.end;
    }
  }
}

TEST(ArcPathTest, AZeroSweepIsASinglePoint) {
  Path path;
  // 90 degrees points to +y, the bottom of the ellipse at (1000, 500 + 500). Start and end
  // coincide and are stored once.
  ASSERT_EQ(Path::AppendArc(path, kBox, kDeg90, 0), 0);
  EXPECT_EQ(Describe(path), "1000,1000");
}

TEST(ArcPathTest, PolarPointsSqueezedOntoOnePointLeaveOneOnCurveEntry) {
  const Matrix collapse = {0, 0, 0, 0, 5, 5};  // every point onto (5, 5)
  Path path;
  // The last argument is true for an on-curve point and false for a control. The control lands on
  // the entry before it and is dropped, and so is the repeated end.
  ASSERT_EQ(Path::AppendPolarPoint(path, collapse, kFixedOne, 0, true), 0);
  ASSERT_EQ(Path::AppendPolarPoint(path, collapse, kFixedOne, kDeg45, false), 0);
  ASSERT_EQ(Path::AppendPolarPoint(path, collapse, kFixedOne, kDeg90, true), 0);
  EXPECT_EQ(Describe(path), "5,5");

  // A polar point that lands on a pending control ends the curve there.
  ParsePath("0,0 c 5,5", path);
  ASSERT_EQ(Path::AppendPolarPoint(path, collapse, kFixedOne, 0, true), 0);
  EXPECT_EQ(Describe(path), "0,0 5,5");
}

TEST(ArcPathTest, HandlePointsFollowTheRectHandleNumbers) {
  Path path;
  // 0 to 3 are the corners from bottom left through bottom right and top right to top left, 4 to 7
  // the edge middles from the bottom through right and top to left, and 8 the centre. No two
  // neighbours coincide, so all nine are stored.
  for (uint16_t handle : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    ASSERT_EQ(Path::AppendHandlePoint(path, {0, 100, 0, 50}, handle), 0);
  }
  EXPECT_EQ(Describe(path), "0,50 100,50 100,0 0,0 50,50 100,25 50,0 0,25 50,25");
}

}  // namespace
}  // namespace penmoor
