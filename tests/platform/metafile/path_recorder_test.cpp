// The recorded path: figures and their point types as the system's
// GetPath gives them, arcs as Beziers lying on their ellipse.
#include "platform/metafile/path_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/metafile/gdi_arcs.h"
#include "platform/metafile/metafile_builder.h"

namespace penmoor {
namespace {

// Masks the close flag off before comparing, because a system point type can carry it on top of
// line or Bezier. A closing point therefore prints its own letter and then 'z', and whatever is
// neither a move nor a line counts as 'B'. A closed triangle reads "MLLz".
std::string Types(const PathRecorder& path) {
  std::string out;
  for (uint8_t t : path.Types()) {
    out += (t & ~PT_CLOSEFIGURE) == PT_MOVETO ? 'M' : (t & ~PT_CLOSEFIGURE) == PT_LINETO ? 'L' : 'B';
    if (t & PT_CLOSEFIGURE) out += 'z';
  }
  return out;
}

// Distance of p from the ellipse of the box, relative to its radii.
double OffEllipse(const RECTL32& box, const Point& p) {
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
  // Dividing by the radii turns the ellipse into the unit circle, so a point on it has length 1
  // and the result is a share of the radius. With radii of 4000 and 2000, a point one unit outside
  // the rightmost one gives 0.00025. The box must have width and height, or the division has no
  // meaning.
  return std::fabs(std::hypot((p.x - cx) / rx, (p.y - cy) / ry) - 1);
}

// The points of a cubic at t.
Point CubicAt(const Point& a, const Point& b, const Point& c, const Point& d, double t) {
  const double u = 1 - t;
  // Weighs the four control points by the cubic Bernstein polynomials, one axis at a time.
  // Rounding to whole units moves the result by up to half a unit on each axis, which small boxes
  // would show as a large relative error.
  auto mix = [&](int32_t p0, int32_t p1, int32_t p2, int32_t p3) {
    return int32_t(std::lround(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3));
  };
  return {mix(a.x, b.x, c.x, d.x), mix(a.y, b.y, c.y, d.y)};
}

// Walks the arc piece by piece: each takes three points, two controls and an end, and its end is
// the next piece's start. Only the very first start is kept outside the list, in arc.start. An arc
// without Beziers passes unchecked, so the number of pieces needs a test of its own.
void ExpectOnEllipse(const RECTL32& box, const ArcPoints& arc, const char* what) {
  Point from = arc.start;
  for (size_t i = 0; i + 2 < arc.beziers.size(); i += 3) {
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      const Point p = CubicAt(from, arc.beziers[i], arc.beziers[i + 1], arc.beziers[i + 2], t);
      // The limit leaves room for the curve's own error of about 0.0003 and for half a unit of
      // rounding, which is 0.00025 on a radius of 2000.
      EXPECT_LT(OffEllipse(box, p), 0.0006) << what << " piece " << i / 3 << " t " << t;
    }
    from = arc.beziers[i + 2];
  }
}

TEST(PathRecorder, FiguresAndTheirTypes) {
  const Point tri[] = {{0, 0}, {10, 0}, {10, 10}};
  const Point curve[] = {{1, 1}, {2, 2}, {3, 3}};
  struct Case {
    const char* what;
    // Runs on a new recorder for each case, so what it draws first also shows how a figure begins
    // without a MoveTo.
    std::function<void(PathRecorder&)> draw;
    const char* types;
  };
  // The To calls open a figure at the current position if none is open, hence the leading M that
  // no case asks for by name. A closed figure is not continued: after the 'z' the next LineTo
  // writes an M again. The ellipse is four Bezier pieces of three points each, so 12 B after its
  // M.
  const Case cases[] = {
      {"polygon", [&](PathRecorder& p) { p.Polygon(tri); }, "MLLz"},
      {"polyline", [&](PathRecorder& p) { p.Polyline(tri); }, "MLL"},
      {"line from the current position", [&](PathRecorder& p) { p.MoveTo({5, 5}), p.LineTo({6, 6}); }, "ML"},
      {"lines go on in one figure", [&](PathRecorder& p) { p.LineTo({6, 6}), p.PolylineTo(tri); }, "MLLLL"},
      {"beziers from the current position", [&](PathRecorder& p) { p.PolyBezierTo(curve); }, "MBBB"},
      {"closing starts the next figure anew",
       [&](PathRecorder& p) { p.LineTo({1, 0}), p.LineTo({1, 1}), p.CloseFigure(), p.LineTo({3, 3}); },
       "MLLzML"},
      {"rectangle", [](PathRecorder& p) { p.Rectangle({0, 0, 10, 10}); }, "MLLLz"},
      {"ellipse", [](PathRecorder& p) { p.Ellipse({0, 0, 10, 10}); }, "MBBBBBBBBBBBBz"},
      {"poly draw", [&](PathRecorder& p) {
         // Points and types run in parallel, five of each. A Bezier takes three points in a row,
         // and the close flag sits on the last of them.
         p.PolyDraw({{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                     {PT_MOVETO, PT_LINETO, PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO | PT_CLOSEFIGURE}});
       },
       "MLBBBz"},
  };
  for (const Case& c : cases) {
    PathRecorder path;
    c.draw(path);
    EXPECT_EQ(Types(path), c.types) << c.what;
  }
}

TEST(PathRecorder, ArcsLieOnTheirEllipse) {
  // Large enough that rounding to whole units stays below the Beziers'
  // own error (0.03 % of the radius).
  const RECTL32 box{1000, 2000, 9000, 6000};
  ExpectOnEllipse(box, FullEllipse(box), "full ellipse");
  // The two radial points lie outside the box and only give directions from its centre (5000,
  // 4000), one to the upper right, the other to the lower left. Drawn in both directions, the same
  // pair covers the two complementary halves.
  ExpectOnEllipse(box, EllipseArc(box, {9000, 0}, {0, 9000}, AD_COUNTERCLOCKWISE), "arc");
  ExpectOnEllipse(box, EllipseArc(box, {9000, 0}, {0, 9000}, AD_CLOCKWISE), "clockwise arc");
}

TEST(PathRecorder, ArcSweepsFollowTheDirection) {
  const RECTL32 box{0, 0, 200, 200};
  // From the right to the top: a quarter anticlockwise (one piece), three
  // quarters clockwise; on one radial, the whole ellipse either way.
  EXPECT_EQ(EllipseArc(box, {300, 100}, {100, -50}, AD_COUNTERCLOCKWISE).beziers.size(), 3u);
  EXPECT_EQ(EllipseArc(box, {300, 100}, {100, -50}, AD_CLOCKWISE).beziers.size(), 9u);
  // Both points lie to the right of the centre, 200 and 150 units away. Only the direction counts,
  // so start and end coincide, and that means the whole ellipse rather than an empty arc.
  const ArcPoints whole = EllipseArc(box, {300, 100}, {250, 100}, AD_COUNTERCLOCKWISE);
  EXPECT_EQ(whole.beziers.size(), 12u);
  EXPECT_EQ(whole.start, (Point{200, 100}));
  EXPECT_EQ(whole.beziers.back(), (Point{200, 100}));
  // The radial meets a flat ellipse where the scaled direction does.
  EXPECT_EQ(ArcRadialPoint({0, 0, 200, 100}, {200, 100}), (Point{171, 85}));
}

TEST(PathRecorder, ReplaysRecordsAndRefusesShortOnes) {
  const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The header is record 0, so the polygon is record 1. The arc's box is followed by its start and
  // end points, both (20, 5) and so on one radial: a whole ellipse. The polyline has its bounds, a
  // count of 50 and then a single point.
  std::vector<uint8_t> bytes = EmfBuilder({0, 0, 100, 100})
                                   .Poly(EMR_POLYGON16, square)
                                   .Record(EMR_ARC, {0, 0, 10, 10, 20, 5, 20, 5})
                                   .Record(EMR_POLYLINE, {0, 0, 1, 1, 50, 1, 1})
                                   .Finish();
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(bytes);
  ASSERT_TRUE(file);
  PathRecorder path;
  DcState state;
  EXPECT_TRUE(ReplayOnPath(path, file->Records()[1], state));
  EXPECT_TRUE(ReplayOnPath(path, file->Records()[2], state));
  EXPECT_FALSE(ReplayOnPath(path, file->Records()[3], state)) << "50 points in a record of one";
  // The refused polyline has left nothing behind. The arc opens a figure of its own after the
  // closed polygon and stays open, so no 'z' ends it.
  EXPECT_EQ(Types(path), "MLLLzMBBBBBBBBBBBB");
}

}  // namespace
}  // namespace penmoor
