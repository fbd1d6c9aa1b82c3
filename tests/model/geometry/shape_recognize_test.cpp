#include "model/geometry/shape_recognize.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/stroke_samples.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// The Assistant's "Normal" shape level: 20 units, but at least 1/16 and
// at most 1/4 of the stroke's smaller side.
constexpr PackedTolerance kShapeNormal = 0x14004010;
// Twips per 1/100 inch of screen at 100% zoom on a 96 dpi display.
constexpr int32_t kUnit = 15;

std::vector<Point> EntryPoints(const Path& path) {
  std::vector<Point> points;
  for (int i = 0; i < path.count; ++i) points.push_back({path.entries[i].x, path.entries[i].y});
  return points;
}

std::vector<Point> StrokePoints(const PointBuffer& stroke) {
  return {stroke.points, stroke.points + stroke.count};
}

std::vector<Point> Reversed(std::vector<Point> points) { return {points.rbegin(), points.rend()}; }

// A 3000-twip square, corners from the bottom left clockwise on the page.
const std::vector<Point> kSquareCorners = {
    {1000, 4000}, {1000, 1000}, {4000, 1000}, {4000, 4000}, {1000, 4000}};
// A triangle with its apex at the bottom centre, and one pointing up.
const std::vector<Point> kApexDown = {{2500, 4000}, {1000, 1000}, {4000, 1000}, {2500, 4000}};
const std::vector<Point> kApexUp = {{2500, 1000}, {4000, 4000}, {1000, 4000}, {2500, 1000}};

struct ShapeCase {
  std::string name;
  std::function<void(PointBuffer&, Jitter&)> draw;
  int kind;
};

std::vector<ShapeCase> ShapeCases() {
  const auto polyline = [](std::vector<Point> corners) {
    return [corners](PointBuffer& out, Jitter& j) { SamplePolyline(out, corners, 300, j); };
  };
  const auto circle = [](double sweep) {
    return [sweep](PointBuffer& out, Jitter& j) {
      SampleEllipse(out, {3000, 3000}, 1440, 1440, 30, sweep, 400, j);
    };
  };
  return {
      {"circle clockwise", circle(360), kShapeEllipse},
      {"circle counter-clockwise", circle(-360), kShapeEllipse + kShapeReversed},
      {"wide ellipse",
       [](PointBuffer& out, Jitter& j) {
         SampleEllipse(out, {3000, 3000}, 2400, 1000, 200, 360, 400, j);
       },
       kShapeEllipse},
      {"square clockwise", polyline(kSquareCorners), kShapeRectangle},
      {"square counter-clockwise", polyline(Reversed(kSquareCorners)),
       kShapeRectangle + kShapeReversed},
      {"rectangle from its top right corner",
       polyline({{5000, 1000}, {5000, 3000}, {1000, 3000}, {1000, 1000}, {5000, 1000}}),
       kShapeRectangle},
      {"apex-down triangle", polyline(kApexDown), kShapeTriangle},
      {"apex-down triangle reversed", polyline(Reversed(kApexDown)),
       kShapeTriangle + kShapeReversed},
      {"apex-up triangle", polyline(kApexUp), kShapeNone},
      {"open hook", polyline({{1000, 4000}, {1000, 1000}, {4000, 1000}, {4000, 4000}}), kShapeNone},
  };
}

// Strokes drawn by hand: each recognised as its shape, in the direction it
// was drawn, and the built path runs that way too.
TEST(RecognizeClosedShape, RecognisesJitteredStrokesInTheirDirection) {
  for (const ShapeCase& c : ShapeCases()) {
    SCOPED_TRACE(c.name);
    Jitter jitter(7, 25);
    PointBuffer stroke;
    c.draw(stroke, jitter);
    Rect rect;
    const int kind = RecognizeClosedShape(stroke, rect, kShapeNormal, kUnit);
    ASSERT_EQ(kind, c.kind);
    if (kind == kShapeNone) continue;

    Path path;
    EXPECT_EQ(MakeShapePath(path, kind, rect), 0);
    ASSERT_GT(path.count, 3);
    EXPECT_EQ(SignedArea2(EntryPoints(path)) > 0, SignedArea2(StrokePoints(stroke)) > 0);
    Rect built;
    Matrix identity;
    Matrix::SetIdentity(identity);
    Path::TransformedBounds(path, identity, built);
    EXPECT_TRUE(Rect::NearlyEqual(built, rect, 4)) << built << " vs " << rect;
    if ((kind & kShapeKindMask) != kShapeRectangle) {
      Rect bounds;
      PointBuffer::GetBounds(stroke, bounds);
      EXPECT_EQ(rect, bounds);
    }
  }
}

TEST(RecognizeClosedShape, RectangleIsFittedInsideTheRoughCorners) {
  Jitter jitter(11, 30);
  PointBuffer stroke;
  SamplePolyline(stroke, kSquareCorners, 300, jitter);
  Rect rect;
  ASSERT_EQ(RecognizeClosedShape(stroke, rect, kShapeNormal, kUnit), kShapeRectangle);
  const Rect drawn = {1000, 4000, 1000, 4000};
  EXPECT_TRUE(Rect::NearlyEqual(rect, drawn, 30)) << rect;
  Rect bounds;
  PointBuffer::GetBounds(stroke, bounds);
  EXPECT_NE(rect, bounds);  // pulled in from the outermost jitter
}

TEST(RecognizeClosedShape, TriangleIsBuiltWithItsApexAtTheBottomCentre) {
  for (int sign : {1, -1}) {
    Jitter jitter(3, 20);
    PointBuffer stroke;
    SamplePolyline(stroke, sign > 0 ? kApexDown : Reversed(kApexDown), 300, jitter);
    Rect rect;
    const int kind = RecognizeClosedShape(stroke, rect, kShapeNormal, kUnit);
    ASSERT_EQ(kind & kShapeKindMask, kShapeTriangle);
    Path path;
    MakeShapePath(path, kind, rect);
    Point apex;
    Rect::HandlePoint(rect, 4, apex);
    ASSERT_EQ(path.count, 4);
    EXPECT_EQ(EntryPoints(path).front(), apex);
    EXPECT_EQ(EntryPoints(path).back(), apex);
  }
}

TEST(RecognizeClosedShape, RefusesStrokesThatAreNoCandidates) {
  Jitter none(1, 0);
  PointBuffer circle;
  SampleEllipse(circle, {3000, 3000}, 1440, 1440, 0, 360, 400, none);
  PointBuffer slab;  // a rectangle 5 times wider than tall
  SamplePolyline(slab, {{0, 0}, {5000, 0}, {5000, 1000}, {0, 1000}, {0, 0}}, 300, none);
  PointBuffer triangle;
  ParsePoints("0,0 3000,0 1500,3000", triangle);

  Rect rect;
  EXPECT_EQ(RecognizeClosedShape(circle, rect, 0, kUnit), kShapeNone) << "recognition off";
  EXPECT_EQ(RecognizeClosedShape(triangle, rect, kShapeNormal, kUnit), kShapeNone) << "3 points";
  EXPECT_EQ(RecognizeClosedShape(slab, rect, kShapeNormal, kUnit), kShapeNone) << "5:1";
  ArcMatch arc;
  EXPECT_FALSE(RecognizeArc(slab, arc, kShapeNormal, kUnit)) << "5:1";
}

// Placed on its own box the template is walked in template units, so each
// fixture below fails one test of the walk.
TEST(ShapeTemplate, WalkFailsWithTheCodeOfTheFirstBrokenTest) {
  struct Case {
    const char* name;
    const char* stroke;
    int32_t limit;
    int32_t expected;
  };
  const Case cases[] = {
      {"traced 6 off", "-100,100 -94,0 -100,-100 0,-106 100,-100 106,0 100,100 0,94 -90,100", 20,
       34 / 13},  // 4 points 6 off and the ends 10 apart, over 9 points, 3 corners, 1 end
      {"one side only", "-100,100 -100,50 -100,0 -100,-50 -100,-100", 20, kMatchTooShort},
      {"three sides", "-100,100 -100,-100 100,-100 100,100", 20, kMatchEndsApart},
      {"corner cut off", "-100,100 -100,-50 50,-100 100,-100 100,100 -100,100", 20,
       kMatchCornerMissed},
      {"point astray", "-100,100 -100,-100 40,-40 100,-100 100,100 -100,100", 20, kMatchStrayed},
      {"three times round",
       "-100,100 -100,-100 100,-100 100,100 -100,100 -100,-100 100,-100 100,100 -100,100 "
       "-100,-100 100,-100 100,100 -100,100",
       20, kMatchLooped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeTemplate square = kSquareTemplate;
    TemplateBoxOnto({-100, 100, -100, 100}, square.matrix);
    PointBuffer stroke;
    ParsePoints(c.stroke, stroke);
    EXPECT_EQ(ShapeTemplate::MatchDirection(square, stroke, 0, 1, c.limit), c.expected);
  }
}

// Both strokes start in the middle of the top side, so the walks must
// enter there; the one against the stroke's direction strays at once.
TEST(ShapeTemplate, MatchEntersAtTheNearestSegmentAndKeepsTheBetterDirection) {
  struct Case {
    const char* name;
    const char* stroke;
    int16_t direction;
    int32_t error;
  };
  const Case cases[] = {
      {"clockwise", "0,-100 100,-100 100,0 100,100 0,100 -100,100 -100,0 -100,-100 -10,-100", 1, 0},
      {"counter-clockwise", "0,-100 -100,-100 -100,0 -100,100 0,100 100,100 100,0 100,-100 10,-100",
       -1, 0},
      {"both fail alike: a tie goes backwards", "500,500 600,500 600,600 500,600", -1,
       kMatchStrayed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeTemplate square = kSquareTemplate;
    TemplateBoxOnto({-100, 100, -100, 100}, square.matrix);
    PointBuffer stroke;
    ParsePoints(c.stroke, stroke);
    EXPECT_EQ(ShapeTemplate::Match(stroke, square, 20), c.error);
    EXPECT_EQ(square.bestError, c.error);
    EXPECT_EQ(square.direction, c.direction);
  }
}

TEST(ShapeTemplate, ClosedIndexWrapsAndOpenIndexClamps) {
  ShapeTemplate square = kSquareTemplate;
  ShapeTemplate vee = kVeeTemplate;
  Point p;
  const std::pair<int, Point> closed[] = {{-1, {100, 100}}, {4, {-100, 100}}, {9, {-100, -100}}};
  for (const auto& [index, expected] : closed) {
    ShapeTemplate::PointAt(square, index, p);
    EXPECT_EQ(p, expected) << "square " << index;
  }
  const std::pair<int, Point> open[] = {{-2, {100, -100}}, {1, {0, 100}}, {7, {-100, -100}}};
  for (const auto& [index, expected] : open) {
    ShapeTemplate::PointAt(vee, index, p);
    EXPECT_EQ(p, expected) << "vee " << index;
  }
}

// Each side of the bounds is pulled halfway toward the innermost point
// nearest to it; a point as near two sides goes to the first of x-min,
// y-min, x-max, y-max.
TEST(FitRectToStroke, MovesEachSideHalfwayToItsInnermostPoint) {
  PointBuffer stroke;
  ParsePoints("0,10 50,0 100,10 96,50 100,90 50,100 0,90 4,50 0,0", stroke);
  Rect out;
  FitRectToStroke(stroke, out);
  EXPECT_EQ(out, (Rect{2, 98, 0, 100}));

  ParsePoints("0,0 100,100 20,20 80,80", stroke);  // (20,20) pulls x-min only
  FitRectToStroke(stroke, out);
  EXPECT_EQ(out, (Rect{10, 90, 0, 100}));
}

}  // namespace
}  // namespace penmoor
