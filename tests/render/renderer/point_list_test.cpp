// CPointList: polygons lie back to back with their counts, repeats are
// dropped within a polygon, curves flatten within the tolerance, and the
// list grows past any fixed cap.
#include <gtest/gtest.h>

#include <vector>

#include "render/renderer/point_list.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

std::vector<Point> PointsIn(const CPointList& list) {
  return std::vector<Point>(list.points, list.points + list.pointCount);
}

std::vector<int32_t> CountsIn(const CPointList& list) {
  return std::vector<int32_t>(list.polygonCounts, list.polygonCounts + list.polygonCount);
}

TEST(PointListTest, PolygonsCloseOnTheirFirstPointAndLieBackToBack) {
  CPointList list;
  for (Point p : PointsOf("0,0 10,0 10,0 10,10")) list.AddPoint(p);  // the repeat is dropped
  list.ClosePolygon();                                               // closes with 0,0
  for (Point p : PointsOf("0,0 5,5 0,5 0,0")) list.AddPoint(p);       // starts where the last began
  list.ClosePolygon();                                               // already closed
  list.AddPoint({50, 50});
  list.ClosePolygon();  // one point: dropped
  EXPECT_EQ(PointsIn(list), PointsOf("0,0 10,0 10,10 0,0 0,0 5,5 0,5 0,0"));
  EXPECT_EQ(CountsIn(list), (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(list.bounds, (Rect{0, 50, 0, 50}));  // every point added counts
  EXPECT_FALSE(list.overflow);
}

TEST(PointListTest, RepeatsAreKeptWhenAsked) {
  CPointList list;
  list.keepRepeats = true;
  for (Point p : PointsOf("1,1 1,1 2,2")) list.AddPoint(p);
  EXPECT_EQ(list.pointCount, 3);
}

TEST(PointListTest, CurvesFlattenWithinTheTolerance) {
  struct Case {
    Curve curve;
    int32_t tolerance;
    int32_t maxSegments;
  };
  const Case cases[] = {
      {CurveOf("0,0 100,0"), 1, 1},
      {CurveOf("0,0 500,400 1000,0"), 1, 128},
      {CurveOf("0,0 50,40 100,0"), 50, 2},
  };
  Matrix identity;
  Matrix::SetIdentity(identity);
  for (const Case& c : cases) {
    CPointList list(c.tolerance);
    list.AddCurve(c.curve, identity);
    EXPECT_LE(list.pointCount - 1, c.maxSegments) << c.curve;
    EXPECT_EQ(list.points[list.pointCount - 1], c.curve.end) << c.curve;
    for (int i = 1; i < list.pointCount; ++i) {
      // Each chord stays close to the curve: its midpoint is near it.
      const Point mid{(list.points[i - 1].x + list.points[i].x) / 2,
                      (list.points[i - 1].y + list.points[i].y) / 2};
      EXPECT_NE(Curve::NearestPoint(c.curve, mid, c.tolerance + 2, nullptr), kNoParam)
          << c.curve << " chord " << i;
    }
  }
}

TEST(PointListTest, FlatteningStopsAtDepthSeven) {
  CPointList list;
  Matrix identity;
  Matrix::SetIdentity(identity);
  list.AddCurve(CurveOf("0,0 500000,400000 1000000,0"), identity);
  EXPECT_EQ(list.pointCount, 129);  // the start and 128 segments
}

TEST(PointListTest, ACurveOutsideTheClipIsOnlyItsEnds) {
  CPointList list;
  list.clip = {0, 100, 0, 100};
  Matrix shift;
  Matrix::SetTranslation(1000, 0, shift);
  list.AddCurve(CurveOf("0,0 50,40 100,0"), shift);
  EXPECT_EQ(PointsIn(list), PointsOf("1000,0 1100,0"));
}

// A fixed cap of 8191 points would lose the rest of a large outline.
TEST(PointListTest, GrowsPastEightThousandPoints) {
  CPointList list;
  for (int i = 0; i < 20000; ++i) list.AddPoint({i, i % 7});
  list.ClosePolygon();
  EXPECT_FALSE(list.overflow);
  EXPECT_EQ(list.pointCount, 20001);
  EXPECT_EQ(CountsIn(list), std::vector<int32_t>{20001});
  list.Reset();
  EXPECT_EQ(list.pointCount, 0);
  EXPECT_TRUE(Rect::IsEmpty(list.bounds));
}

}  // namespace
}  // namespace penmoor
