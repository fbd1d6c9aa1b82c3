// Seeded random drawings. Any drawing keeps the invariants and Euler's
// relation after every stroke; a drawing of straight segments in general
// position has the bounded faces that an independent implementation, GEOS's
// polygonizer, finds in the same segments. A failure names its seed (the
// test's parameter) and prints the strokes.
#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/support/geos_segment.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kSeeds = 40;

// ---- Euler's relation over random strokes ---------------------------------

// Counting the unbounded face in F (F = outer loops + 1), a plane drawing
// with V vertices, E edges and C connected components has
// V - E + F = 1 + C. It fails when the rings are not a plane embedding or
// when a component's outside is taken for a bounded face (or the reverse).
class RandomStrokesTest : public testing::TestWithParam<uint32_t> {};

TEST_P(RandomStrokesTest, InvariantsAndEulerHoldAfterEveryStroke) {
  constexpr int kStrokes = 12;
  constexpr int kMaxPieces = 4;
  StrokeGenerator generator(GetParam(), /*extent=*/3000, /*step=*/10);
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  std::string drawn;
  for (int i = 0; i < kStrokes; ++i) {
    const std::string stroke = generator.NextStroke(kMaxPieces);
    drawn += "\n  " + stroke;
    SCOPED_TRACE("strokes:" + drawn);
    ASSERT_EQ(AddStroke(map, stroke), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
    CommitEdit(map);
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");

    const int v = static_cast<int>(MapVertices(map).size());
    const int e = static_cast<int>(MapEdges(map).size());
    const int f = CountBoundedFaces(map) + 1;
    const int c = CountComponents(map);
    ASSERT_EQ(v - e + f, 1 + c) << "V " << v << ", E " << e << ", F " << f << ", C " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStrokesTest, testing::Range(1u, kSeeds + 1));

// ---- Faces of straight segments against GEOS ------------------------------

struct Segment {
  Point a;
  Point b;
};

std::string Describe(const std::vector<Segment>& segments) {
  std::string text;
  for (const Segment& s : segments) {
    text += "\n  " + StrokeGenerator::Format(s.a) + " " + StrokeGenerator::Format(s.b);
  }
  return text;
}

struct Vec {
  double x;
  double y;
};
Vec Minus(Point p, Point q) { return {double(p.x) - q.x, double(p.y) - q.y}; }
double Cross(Vec u, Vec v) { return u.x * v.y - u.y * v.x; }
double Dot(Vec u, Vec v) { return u.x * v.x + u.y * v.y; }
double Norm(Vec u) { return std::hypot(u.x, u.y); }

double DistanceToSegment(Point p, const Segment& s) {
  const Vec d = Minus(s.b, s.a);
  const Vec w = Minus(p, s.a);
  const double t = std::clamp(Dot(w, d) / Dot(d, d), 0.0, 1.0);
  return Norm({w.x - t * d.x, w.y - t * d.y});
}

// The crossing point of two segments when they cross inside both.
bool Crossing(const Segment& s, const Segment& r, Vec& at, double& sine) {
  const Vec d = Minus(s.b, s.a);
  const Vec e = Minus(r.b, r.a);
  const double denominator = Cross(d, e);
  if (denominator == 0) return false;
  const Vec w = Minus(r.a, s.a);
  const double t = Cross(w, e) / denominator;
  const double u = Cross(w, d) / denominator;
  if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return false;
  at = {s.a.x + t * d.x, s.a.y + t * d.y};
  sine = std::abs(denominator) / (Norm(d) * Norm(e));
  return true;
}

// Random segments in general position: crossings at a clear angle, apart
// from each other and from every end point, and no end point on or near
// another segment. Rounding crossings to half a twip then cannot change
// the topology (degenerate drawings are the scenario tests' business).
std::vector<Segment> GeneralPositionSegments(uint32_t seed, int count) {
  constexpr int32_t kExtent = 4000;  // twips
  constexpr int32_t kStep = 10;      // end points on a coarse grid, already half twips
  constexpr double kClearance = 20;  // twips
  constexpr double kMinLength = 400;
  // Enough tries for a dozen segments many times over; a drawing that
  // cannot be filled comes out short rather than hanging.
  constexpr int kMaxTries = 100000;
  const double minSine = std::sin(3 * std::numbers::pi / 180);
  StrokeGenerator generator(seed, kExtent, kStep);
  std::vector<Segment> segments;
  std::vector<Vec> crossings;
  auto farFrom = [&](Vec p, Point q) { return Norm({p.x - q.x, p.y - q.y}) >= kClearance; };
  for (int tries = 0; static_cast<int>(segments.size()) < count && tries < kMaxTries; ++tries) {
    const Segment s{generator.NextPoint(), generator.NextPoint()};
    if (Norm(Minus(s.b, s.a)) < kMinLength) continue;
    bool clear = true;
    std::vector<Vec> added;
    for (const Segment& r : segments) {
      clear = DistanceToSegment(s.a, r) >= kClearance && DistanceToSegment(s.b, r) >= kClearance &&
              DistanceToSegment(r.a, s) >= kClearance && DistanceToSegment(r.b, s) >= kClearance;
      Vec at;
      double sine;
      if (clear && Crossing(s, r, at, sine)) {
        clear = sine >= minSine && farFrom(at, s.a) && farFrom(at, s.b) && farFrom(at, r.a) &&
                farFrom(at, r.b);
        added.push_back(at);
      }
      if (!clear) break;
    }
    for (size_t i = 0; clear && i < added.size(); ++i) {
      for (const Vec& other : crossings) {
        clear = clear && Norm({added[i].x - other.x, added[i].y - other.y}) >= kClearance;
      }
      for (size_t j = 0; j < i; ++j) {
        clear = clear && Norm({added[i].x - added[j].x, added[i].y - added[j].y}) >= kClearance;
      }
    }
    if (!clear) continue;
    segments.push_back(s);
    crossings.insert(crossings.end(), added.begin(), added.end());
  }
  return segments;
}

struct OracleFace {
  double area;       // square twips
  double perimeter;  // twips, holes included
};

// GEOS's polygonizer on the noded union of the segments: every bounded
// face, holes subtracted, ascending by area.
std::vector<OracleFace> PolygonizeSegments(const std::vector<Segment>& segments) {
  GEOSContextHandle_t geos = GEOS_init_r();
  std::vector<GEOSGeometry*> lines;
  for (const Segment& s : segments) lines.push_back(GeosSegment(geos, s.a, s.b));
  GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, lines.data(),
                                                   static_cast<unsigned>(lines.size()));
  GEOSGeometry* noded = GEOSUnaryUnion_r(geos, all);
  const GEOSGeometry* input[] = {noded};
  GEOSGeometry* polygons = GEOSPolygonize_r(geos, input, 1);
  std::vector<OracleFace> faces;
  for (int i = 0; polygons != nullptr && i < GEOSGetNumGeometries_r(geos, polygons); ++i) {
    const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos, polygons, i);
    OracleFace face{};
    GEOSArea_r(geos, polygon, &face.area);
    GEOSLength_r(geos, polygon, &face.perimeter);
    faces.push_back(face);
  }
  EXPECT_NE(polygons, nullptr) << "GEOS could not polygonize the segments";
  GEOSGeom_destroy_r(geos, polygons);
  GEOSGeom_destroy_r(geos, noded);
  GEOSGeom_destroy_r(geos, all);
  GEOS_finish_r(geos);
  std::sort(faces.begin(), faces.end(),
            [](const OracleFace& a, const OracleFace& b) { return a.area < b.area; });
  return faces;
}

std::string Describe(const std::vector<OracleFace>& faces) {
  std::ostringstream os;
  for (const OracleFace& f : faces) os << " " << f.area;
  return os.str();
}

// How far a vertex of a face may sit from the true crossing: rounding to
// half a twip (a quarter twip per axis), the intersection tolerance of 32
// map units, and the outline's conversion to twips (half a twip per axis)
// add up to under 1.25 twips. Each side of the face then sweeps at most
// its length times that, so the face's area moves at most perimeter times it.
constexpr double kVertexDrift = 1.25;  // twips

class GeosOracleTest : public testing::TestWithParam<uint32_t> {};

TEST_P(GeosOracleTest, BoundedFacesOfRandomSegmentsMatchPolygonize) {
  constexpr int kSegments = 16;
  const std::vector<Segment> segments = GeneralPositionSegments(GetParam(), kSegments);
  SCOPED_TRACE("segments:" + Describe(segments));
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  for (const Segment& s : segments) {
    ASSERT_EQ(InsertTwipsEdge(map, StrokeGenerator::Format(s.a) + " " + StrokeGenerator::Format(s.b)),
              0);
    ASSERT_EQ(CheckMapInvariants(map), "");
    CommitEdit(map);
  }
  ASSERT_EQ(BuildLoops(map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");

  const std::vector<double> areas = FaceAreas(map);
  const std::vector<OracleFace> expected = PolygonizeSegments(segments);
  ASSERT_EQ(areas.size(), expected.size())
      << "map:" << testing::PrintToString(areas) << "\nGEOS:" << Describe(expected);
  for (size_t i = 0; i < areas.size(); ++i) {
    EXPECT_NEAR(areas[i], expected[i].area, kVertexDrift * expected[i].perimeter)
        << "face " << i << " of " << areas.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeosOracleTest, testing::Range(1u, kSeeds + 1));

}  // namespace
}  // namespace penmoor
