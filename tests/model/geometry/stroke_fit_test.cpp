#include "model/geometry/stroke_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "tests/support/curve_reference.h"
#include "tests/support/stroke_samples.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

using reference::Vec;

// A view at 100% zoom on a 96 dpi display: 1/100 inch is 14.4 twips, a
// pixel 15 twips.
constexpr int32_t kUnitTwips = 14;
constexpr int32_t kPixelTwips = 15;
constexpr int32_t kUnitMap = 3686;   // 14.4 twips in 1/256 twip
constexpr int32_t kPixelMap = 3840;  // 15 twips in 1/256 twip

// The Lasso's block (twips): lines allowed, reach 3 units = 42 twips.
constexpr StrokeFitParams kLasso = {0x100FF00, 0x400FF00, 0x300FF00, 30 * kDegree, 0x5000FF00, 0};
// Smooth fitting in twips: never straight, corners only above 90 degrees.
constexpr StrokeFitParams kSmoothTwips = {0, 0x300FF00, 0x300FF00, 90 * kDegree, 0x2800FF00, 0};
// The Pencil's Straighten and Smooth blocks (map units) with the
// Assistant's "Normal" line and curve levels.
constexpr StrokeFitParams kPencilStraighten = {0xA002010,    0x300FF00,  0x300FF00,
                                               30 * kDegree, 0x5000FF00, 0};
constexpr StrokeFitParams kPencilSmooth = {0, 0x300FF00, 0x300FF00, 90 * kDegree, 0x2800FF00, 0};

// The fitted path of samples in twips, in the path notation.
std::string Fit(const StrokeFitParams& params, const std::string& samples) {
  PointBuffer points;
  ParsePoints(samples, points);
  Path path;
  EXPECT_EQ(FitStrokeToPath(path, params, kUnitTwips, kPixelTwips, points), 0);
  return Describe(path);
}

// The polyline through corners, one sample every step units (the corners
// lie on whole steps).
void SampleCorners(PointBuffer& out, const std::vector<Point>& corners, int32_t step) {
  PointBuffer::Clear(out);
  PointBuffer::Append(out, corners[0]);
  for (size_t i = 1; i < corners.size(); ++i) {
    const Point a = corners[i - 1];
    const Point b = corners[i];
    const int32_t steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / step;
    for (int32_t k = 1; k <= steps; ++k) {
      PointBuffer::Append(out, {a.x + (b.x - a.x) / steps * k, a.y + (b.y - a.y) / steps * k});
    }
  }
}

// n samples of a sine wave starting at origin: periods waves over length
// along x, amplitude across.
void SampleWave(PointBuffer& out, Point origin, int32_t length, int32_t amplitude, double periods,
                int n) {
  PointBuffer::Clear(out);
  for (int i = 0; i < n; ++i) {
    const double f = double(i) / (n - 1);
    const double y = amplitude * std::sin(2 * std::numbers::pi * periods * f);
    PointBuffer::Append(out, {origin.x + static_cast<int32_t>(std::lround(f * length)),
                              origin.y + static_cast<int32_t>(std::lround(y))});
  }
}

// The largest distance from a point of from to the polyline to, where
// only distances above limit are exact: a point counts as limit once a
// segment within limit turns up, searched outward from the one that
// served the point before. Both run along the same stroke, so that
// search is short, and the full reference scan runs only for points
// beyond limit.
double FarthestBeyond(const std::vector<Vec>& from, const std::vector<Vec>& to, double limit) {
  const size_t segments = to.size() - 1;
  size_t hint = 0;
  double worst = 0;
  for (const Vec& p : from) {
    bool within = false;
    for (size_t d = 0; d < segments && !within; ++d) {
      for (const size_t i : {hint + d, hint + segments - d}) {
        const size_t s = i % segments;
        if (reference::DistanceToSegment(to[s], to[s + 1], p) <= limit) {
          hint = s;
          within = true;
          break;
        }
      }
    }
    worst = std::max(worst, within ? limit : reference::DistanceToPolyline(to, p));
  }
  return worst;
}

std::vector<Vec> Polyline(const PointBuffer& points) {
  std::vector<Vec> line;
  for (int i = 0; i < points.count; ++i) line.push_back(reference::ToVec(points.points[i]));
  return line;
}

std::vector<Vec> DenseOutline(const Path& path) {
  std::vector<Vec> dense;
  for (const Curve& c : CurvesOf(path)) {
    for (const Vec& v : reference::Sample(c, 32)) dense.push_back(v);
  }
  return dense;
}

// Both ways: the outline never strays from the stroke, and the stroke is
// covered by the outline from end to end.
void ExpectCloseToStroke(const Path& path, const PointBuffer& points, double limit,
                         const std::string& name) {
  const std::vector<Vec> stroke = Polyline(points);
  const std::vector<Vec> outline = DenseOutline(path);
  EXPECT_LE(FarthestBeyond(outline, stroke, limit), limit) << name << ": outline strays";
  EXPECT_LE(FarthestBeyond(stroke, outline, limit), limit) << name << ": stroke uncovered";
}

Point PointOf(const PathEntry& e) { return {e.x, e.y}; }

void ExpectOnCurveEnds(const Path& path, Point first, Point last) {
  ASSERT_GT(path.count, 0);
  EXPECT_EQ(PointOf(path.entries[0]), first);
  EXPECT_EQ(path.entries[0].isControl, 0);
  EXPECT_EQ(PointOf(path.entries[path.count - 1]), last);
  EXPECT_EQ(path.entries[path.count - 1].isControl, 0);
}

TEST(ScaleToleranceTest, FactorTimesUnitClampedToTheReference) {
  struct Case {
    PackedTolerance packed;
    int32_t unit;
    int64_t reference;
    int32_t expected;
  };
  const Case cases[] = {
      {0x300FF00, 100, 0, 300},
      {0x300FF00, 100, 200, 199},
      {0xA004010, 100, 1000, 250},
      {0xA004010, 100, 100000, 6250},
      // Crossing bounds: the upper one wins.
      {0xA001040, 100, 1000, 62},
      // The product needs more than 32 bits before the shift.
      {0x5000FF00, 0x40000, 0, 20971520},
      {0xFFFF0000, 0x1000000, 0, kFixedMax},
      {0x100FF00, -100, 0, -100},
      // A stretch longer than int32 still clamps by its true length.
      {0x7FFF0100, 0x100000, int64_t{1} << 33, 1 << 25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleTolerance(c.packed, c.unit, c.reference), c.expected)
        << std::hex << "packed 0x" << c.packed << std::dec << " unit " << c.unit << " reference "
        << c.reference;
  }
}

TEST(TurnAngleAtTest, MeasuresTheTurnOverReachOnEachSide) {
  struct Case {
    const char* samples;
    int at;
    int32_t reach;
    int32_t expectedDeg;
  };
  const Case cases[] = {
      {"0,0 10,0 20,0 30,0 40,0", 2, 15, 0},
      {"0,0 10,0 20,0 20,10 20,20", 2, 15, 90},
      {"0,0 10,0 20,0 10,0 0,0", 2, 15, 180},
      // The walk stops at the first sample beyond reach: the hook two
      // samples on is seen only with the longer reach.
      {"0,0 10,0 20,0 30,0 30,-100", 2, 5, 0},
      {"0,0 10,0 20,0 30,0 30,-100", 2, 15, 84},
  };
  for (const Case& c : cases) {
    PointBuffer points;
    ParsePoints(c.samples, points);
    std::vector<int64_t> arc(points.count);
    ComputeArcLengths(points.points, points.count, arc.data());
    const int32_t turn = TurnAngleAt(points.points + c.at, arc.data() + c.at, c.at,
                                     points.count - c.at - 1, c.reach);
    EXPECT_NEAR(turn, c.expectedDeg * kDegree, kDegree) << c.samples << " reach " << c.reach;
  }
}

TEST(PointsFitLineTest, EverySampleWithinToleranceOfTheChord) {
  struct Case {
    const char* samples;
    int32_t tol;
    bool fits;
  };
  const Case cases[] = {
      {"5,5", 0, true},
      {"0,0 100,30", 0, true},
      {"0,0 50,10 100,0", 10, true},
      {"0,0 50,11 100,0", 10, false},
      {"0,0 30,0 70,-40 100,0", 39, false},
      {"0,0 30,0 70,-40 100,0", 40, true},
  };
  // Far from the origin the test must read the same.
  const Point offsets[] = {{0, 0}, {0x3F000000, -0x3F000000}};
  for (const Case& c : cases) {
    for (const Point& offset : offsets) {
      std::vector<Point> samples = PointsOf(c.samples);
      for (Point& p : samples) p = p + offset;
      Curve line;
      EXPECT_EQ(PointsFitLine(samples.data(), int(samples.size()), line, c.tol), c.fits)
          << c.samples << " at " << offset;
      Curve expected;
      Curve::SetLine(samples.front(), samples.back(), expected);
      EXPECT_EQ(line, expected);
    }
  }
}

TEST(MergeCornerClustersTest, KeepsTheMiddleOfEachCluster) {
  // 100 samples 10 apart, reach 25: neighbours within 2 samples cluster,
  // and a cluster spans at most 7 samples.
  struct Case {
    std::vector<uint16_t> corners;
    std::vector<uint16_t> kept;
  };
  const Case cases[] = {
      {{0, 99}, {0, 99}},
      {{0, 10, 12, 14, 30, 31, 50, 99}, {0, 12, 30, 50, 99}},
      // Corners near the ends merge into them.
      {{0, 2, 50, 97, 99}, {0, 50, 99}},
      {{0, 1, 2, 3, 99}, {0, 99}},
      // A long run of close corners keeps one every few reaches.
      {{0, 20, 22, 24, 26, 28, 30, 32, 34, 99}, {0, 22, 30, 99}},
  };
  std::vector<int64_t> arc(100);
  for (int i = 0; i < 100; ++i) arc[i] = 10 * i;
  for (const Case& c : cases) {
    std::vector<uint16_t> corners = c.corners;
    const int count = MergeCornerClusters(arc.data(), 100, 25, corners.data(), int(corners.size()));
    corners.resize(count);
    EXPECT_EQ(corners, c.kept);
  }
}

TEST(FitStrokeToPathTest, FewSamples) {
  struct Case {
    StrokeFitParams params;
    const char* samples;
    const char* path;
  };
  const Case cases[] = {
      {kLasso, "", ""},
      {kLasso, "7,7", ""},
      {kLasso, "0,0 100,0", "0,0 100,0"},
      // Without lines the single piece is a curve along the chord.
      {kSmoothTwips, "0,0 100,0", "0,0 c 50,0 100,0"},
      // A control that rounds onto an end must not hide that end.
      {kSmoothTwips, "1,0 0,0", "1,0 0,0"},
      {kSmoothTwips, "0,0 1,0", "0,0 1,0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fit(c.params, c.samples), c.path) << c.samples;
}

TEST(FitStrokeToPathTest, StraightStroke) {
  PointBuffer points;
  SampleCorners(points, {{0, 0}, {3000, 0}}, 10);
  Path path;

  FitStrokeToPath(path, kLasso, kUnitTwips, kPixelTwips, points);
  EXPECT_EQ(Describe(path), "0,0 3000,0");

  // Without lines: the ends with one control per piece between them, all
  // on the line. A piece ends on the first sample 600 twips (40 pixels)
  // on and the next starts there; each control sits mid-piece.
  FitStrokeToPath(path, kSmoothTwips, kUnitTwips, kPixelTwips, points);
  const int32_t controlX[] = {295, 885, 1475, 2065, 2655, 2975};
  ASSERT_EQ(path.count, 8) << Describe(path);
  ExpectOnCurveEnds(path, {0, 0}, {3000, 0});
  for (int i = 1; i + 1 < path.count; ++i) {
    EXPECT_EQ(path.entries[i].isControl, 1) << i;
    EXPECT_NEAR(path.entries[i].x, controlX[i - 1], 2) << i;
    EXPECT_EQ(path.entries[i].y, 0) << i;
  }
}

TEST(FitStrokeToPathTest, LShapeBecomesTwoSegmentsJoinedAtTheCorner) {
  PointBuffer points;
  SampleCorners(points, {{0, 0}, {1000, 0}, {1000, 1000}}, 10);
  Path path;
  FitStrokeToPath(path, kLasso, kUnitTwips, kPixelTwips, points);
  EXPECT_EQ(Describe(path), "0,0 1000,0 1000,1000");
}

TEST(FitStrokeToPathTest, CornerClustersKeepTheirMiddleSample) {
  // Every sample within reach of a corner of the staircase turns sharply
  // too; each such cluster must collapse onto the corner itself.
  PointBuffer points;
  SampleCorners(points, {{0, 0}, {400, 0}, {400, 400}, {800, 400}, {800, 800}, {1200, 800}}, 10);
  Path path;
  FitStrokeToPath(path, kLasso, kUnitTwips, kPixelTwips, points);
  EXPECT_EQ(Describe(path), "0,0 400,0 400,400 800,400 800,800 1200,800");
}

TEST(FitStrokeToPathTest, SamplesAcrossAGapBecomeCorners) {
  // A straight stroke with one step of 200 between 400 and 600.
  PointBuffer points;
  SampleCorners(points, {{0, 0}, {400, 0}}, 10);
  for (int32_t x = 600; x <= 1000; x += 10) PointBuffer::Append(points, {x, 0});
  struct Case {
    int32_t maxGap;
    const char* path;
  };
  const Case cases[] = {
      {0, "0,0 1000,0"},
      {300, "0,0 1000,0"},
      {100, "0,0 400,0 600,0 1000,0"},
  };
  for (const Case& c : cases) {
    StrokeFitParams params = kLasso;
    params.maxGap = c.maxGap;
    Path path;
    FitStrokeToPath(path, params, kUnitTwips, kPixelTwips, points);
    EXPECT_EQ(Describe(path), c.path) << "maxGap " << c.maxGap;
  }
}

// The implied join between consecutive controls lies on the segment
// between them (split ratio at most one half, and the blend rounds each
// axis), which is what keeps the tangent continuous there.
void ExpectSmoothJoins(const Path& path) {
  for (int i = 1; i + 1 < path.count; ++i) {
    const PathEntry& first = path.entries[i];
    const PathEntry& second = path.entries[i + 1];
    if (!first.isControl || !second.isControl) continue;
    EXPECT_LE(first.splitRatio, kFixedHalf) << "entry " << i;
    const Point a = PointOf(first);
    const Point b = PointOf(second);
    Point join;
    Point::Lerp(a, b, 2 * first.splitRatio, join);
    const double offSegment = reference::DistanceToSegment(reference::ToVec(a), reference::ToVec(b),
                                                           reference::ToVec(join));
    EXPECT_LE(offSegment, 1.5) << "entry " << i << ": " << a << " " << b << " join " << join;
  }
}

TEST(FitStrokeToPathTest, SCurvePiecesJoinWithContinuousTangents) {
  PointBuffer points;
  SampleWave(points, {0, 0}, 4000, 1000, 1, 400);
  Path path;
  FitStrokeToPath(path, kSmoothTwips, kUnitTwips, kPixelTwips, points);
  // The ends, and only controls between them: no corner, no line.
  ASSERT_GE(path.count, 5);
  ExpectOnCurveEnds(path, points.points[0], points.points[points.count - 1]);
  for (int i = 1; i + 1 < path.count; ++i) EXPECT_EQ(path.entries[i].isControl, 1);
  ExpectSmoothJoins(path);
  // Joins that reproduce the pieces' starts keep the outline on the stroke.
  const int32_t tol = ScaleTolerance(kSmoothTwips.curveTolerance, kPixelTwips, 0);
  ExpectCloseToStroke(path, points, 2 * tol, "S-curve");
}

struct CloseCase {
  const char* name;
  StrokeFitParams params;
  int32_t unit;
  int32_t pixelUnit;
  void (*draw)(PointBuffer&);
};

void DrawWaveTwips(PointBuffer& out) { SampleWave(out, {100, 2000}, 8000, 600, 3.5, 800); }
void DrawJitteredCircle(PointBuffer& out) {
  Jitter jitter(7, 3);
  SampleEllipse(out, {5000, 5000}, 2000, 1500, 0, 360, 600, jitter);
}
void DrawScribble(PointBuffer& out) {
  Jitter jitter(11, 2);
  SamplePolyline(out, {{0, 0}, {900, 300}, {200, 700}, {1500, 900}, {1400, 100}, {2500, 500}}, 700,
                 jitter);
}
// Map units: 1/256 twip.
void DrawWaveMap(PointBuffer& out) {
  SampleWave(out, {0x100000, 0x200000}, 0xC00000, 0x200000, 6, 3000);
}
void DrawCircleMap(PointBuffer& out) {
  Jitter jitter(5, 600);
  SampleEllipse(out, {0x800000, 0x800000}, 0x400000, 0x300000, 0, 360, 2000, jitter);
}
void DrawScribbleMap(PointBuffer& out) {
  Jitter jitter(13, 500);
  SamplePolyline(out,
                 {{0, 0},
                  {0x380000, 0x130000},
                  {0xC0000, 0x2C0000},
                  {0x5E0000, 0x380000},
                  {0x570000, 0x60000},
                  {0x9C0000, 0x1F0000}},
                 2500, jitter);
}

TEST(FitStrokeToPathTest, OutlineStaysCloseToTheStroke) {
  const CloseCase cases[] = {
      {"wave, lasso", kLasso, kUnitTwips, kPixelTwips, DrawWaveTwips},
      {"wave, smooth", kSmoothTwips, kUnitTwips, kPixelTwips, DrawWaveTwips},
      {"circle, lasso", kLasso, kUnitTwips, kPixelTwips, DrawJitteredCircle},
      {"circle, smooth", kSmoothTwips, kUnitTwips, kPixelTwips, DrawJitteredCircle},
      {"scribble, lasso", kLasso, kUnitTwips, kPixelTwips, DrawScribble},
      {"scribble, smooth", kSmoothTwips, kUnitTwips, kPixelTwips, DrawScribble},
      {"map circle, straighten", kPencilStraighten, kUnitMap, kPixelMap, DrawCircleMap},
      {"map scribble, straighten", kPencilStraighten, kUnitMap, kPixelMap, DrawScribbleMap},
      {"map wave, smooth", kPencilSmooth, kUnitMap, kPixelMap, DrawWaveMap},
      {"map circle, smooth", kPencilSmooth, kUnitMap, kPixelMap, DrawCircleMap},
  };
  for (const CloseCase& c : cases) {
    PointBuffer points;
    c.draw(points);
    Path path;
    FitStrokeToPath(path, c.params, c.unit, c.pixelUnit, points);
    ExpectSmoothJoins(path);
    const int32_t tol = std::max(ScaleTolerance(c.params.curveTolerance, c.pixelUnit, 0),
                                 ScaleTolerance(c.params.lineTolerance, c.unit, 0));
    ExpectCloseToStroke(path, points, 2 * tol, c.name);
  }
}

TEST(FitStrokeToPathTest, SameStrokeFarFromTheOriginFitsTheSame) {
  // A multiple of 2^24 on both axes, near the edge of map coordinates.
  const Point offset = {0x3F000000, -0x3F000000};
  const CloseCase cases[] = {
      {"circle, straighten", kPencilStraighten, kUnitMap, kPixelMap, DrawCircleMap},
      {"scribble, straighten", kPencilStraighten, kUnitMap, kPixelMap, DrawScribbleMap},
      {"wave, smooth", kPencilSmooth, kUnitMap, kPixelMap, DrawWaveMap},
  };
  for (const CloseCase& c : cases) {
    PointBuffer near;
    c.draw(near);
    PointBuffer far;
    for (int i = 0; i < near.count; ++i) PointBuffer::Append(far, near.points[i] + offset);
    Path nearPath;
    Path farPath;
    FitStrokeToPath(nearPath, c.params, c.unit, c.pixelUnit, near);
    FitStrokeToPath(farPath, c.params, c.unit, c.pixelUnit, far);
    ASSERT_EQ(farPath.count, nearPath.count) << c.name;
    ASSERT_GT(nearPath.count, 4) << c.name;
    for (int i = 0; i < nearPath.count; ++i) {
      const PathEntry& a = nearPath.entries[i];
      const PathEntry& b = farPath.entries[i];
      EXPECT_EQ(b.x, a.x + offset.x) << c.name << " entry " << i;
      EXPECT_EQ(b.y, a.y + offset.y) << c.name << " entry " << i;
      EXPECT_EQ(b.splitRatio, a.splitRatio) << c.name << " entry " << i;
      EXPECT_EQ(b.isControl, a.isControl) << c.name << " entry " << i;
    }
  }
}

TEST(FitStrokeToPathTest, StrokeAcrossTheWholeMap) {
  // Waves over nearly the full map width and height: the arc length
  // passes 2^33, far beyond int32. A view zoomed far out makes the units
  // large.
  PointBuffer points;
  SampleWave(points, {-0x3F000000, 0}, 0x7E000000, 0x30000000, 4, 2000);
  const int32_t unit = 0x100000;
  Path path;
  FitStrokeToPath(path, kPencilSmooth, unit, unit, points);
  ASSERT_GT(path.count, 4);
  ExpectSmoothJoins(path);
  const int32_t tol = ScaleTolerance(kPencilSmooth.curveTolerance, unit, 0);
  ExpectCloseToStroke(path, points, 2 * tol, "across the map");
}

TEST(FitCurvesToPointsTest, ControlsCloserThanFourUnitsJoinMidway) {
  // Pieces of two samples 3 apart: each is straight, its control 3 from
  // the next one.
  const std::vector<Point> samples = PointsOf("0,0 3,0 6,0 9,0 12,0");
  std::vector<int64_t> arc(samples.size());
  ComputeArcLengths(samples.data(), int(samples.size()), arc.data());
  Path path;
  Path::AppendPoint(path, samples[0]);
  ASSERT_EQ(FitCurvesToPoints(samples.data(), arc.data(), int(samples.size()), 2, 0, path), 0);
  EXPECT_EQ(Describe(path), "0,0 c 1,0 c 4,0 c 7,0 c 10,0");
  for (int i = 1; i + 1 < path.count; ++i) EXPECT_EQ(path.entries[i].splitRatio, 0x4000) << i;
}

// count samples of c at even parameter steps, after those in out.
void AppendCurveSamples(const Curve& c, int count, std::vector<Point>& out) {
  for (int i = out.empty() ? 0 : 1; i < count; ++i) {
    const Vec v = reference::QuadAt(c, double(i) / (count - 1));
    out.push_back({int32_t(std::lround(v.x)), int32_t(std::lround(v.y))});
  }
}

TEST(FitCurvesToPointsTest, JoinReproducesTheSecondPiecesMovedStart) {
  // An arch, then a short bend on from its end: the second piece's arm
  // is a quarter of the way between the controls, far from the default
  // midway join.
  Curve arch;
  Curve::Set({0, 0}, {500, -1000}, {1000, 0}, arch);
  Curve bend;
  Curve::Set({1000, 0}, {1150, 300}, {1800, 400}, bend);
  std::vector<Point> samples;
  AppendCurveSamples(arch, 30, samples);
  AppendCurveSamples(bend, 30, samples);
  std::vector<int64_t> arc(samples.size());
  ComputeArcLengths(samples.data(), int(samples.size()), arc.data());
  Path path;
  Path::AppendPoint(path, samples[0]);
  // The first piece covers exactly the arch's 30 samples.
  ASSERT_EQ(FitCurvesToPoints(samples.data(), arc.data(), int(samples.size()), 1000,
                              int32_t(arc[30]), path),
            0);
  ASSERT_EQ(path.count, 3) << Describe(path);

  Curve first;
  FitCurveToPoints(samples.data(), 30, first, nullptr);
  Curve second;
  FitCurveToPoints(samples.data() + 29, 30, second, &first.control);
  EXPECT_EQ(Describe(path),
            "0,0 c " + std::to_string(first.control.x) + "," + std::to_string(first.control.y) +
                " c " + std::to_string(second.control.x) + "," + std::to_string(second.control.y));
  const PathEntry& c1 = path.entries[1];
  Point join;
  Point::Lerp(PointOf(c1), second.control, 2 * c1.splitRatio, join);
  EXPECT_LE(Point::Distance(join, second.start), 2) << join << " " << second.start;
}

TEST(FitCurvesToPointsTest, StraightPieceAfterACurveKeepsTheJoinBetweenTheControls) {
  // An arch, then a kink whose straight three-sample piece has its
  // midpoint (its control) next to the arch's control: the arm ratio is
  // far above one, and the join must still land between the controls.
  Curve arch;
  Curve::Set({0, 0}, {500, -1000}, {1000, 0}, arch);
  std::vector<Point> samples;
  for (int i = 0; i < 30; ++i) {
    const Vec v = reference::QuadAt(arch, i / 29.0);
    samples.push_back({int32_t(std::lround(v.x)), int32_t(std::lround(v.y))});
  }
  samples.push_back({500, -1000});
  samples.push_back({100, -2000});
  std::vector<int64_t> arc(samples.size());
  ComputeArcLengths(samples.data(), int(samples.size()), arc.data());
  // The first piece covers exactly the arch's 30 samples.
  const int32_t maxPieceLength = int32_t(arc[30]);
  Path path;
  Path::AppendPoint(path, samples[0]);
  ASSERT_EQ(FitCurvesToPoints(samples.data(), arc.data(), int(samples.size()), 1000, maxPieceLength,
                              path),
            0);
  ASSERT_EQ(path.count, 3) << Describe(path);
  EXPECT_EQ(path.entries[2].x, 550);  // the straight piece's midpoint
  ExpectSmoothJoins(path);
}

TEST(FitCurveToPointsTest, FewOrCloseSamplesGiveTheChord) {
  const char* cases[] = {"0,0 50,80 100,0", "0,0 1,2 2,3 3,2 4,0", "9,9"};
  for (const char* samples : cases) {
    const std::vector<Point> points = PointsOf(samples);
    Curve out;
    EXPECT_EQ(FitCurveToPoints(points.data(), int(points.size()), out, nullptr), 0) << samples;
    Curve chord;
    Curve::SetLine(points.front(), points.back(), chord);
    EXPECT_EQ(out, chord) << samples;
  }
}

TEST(FitCurveToPointsTest, RecoversTheQuadraticTheSamplesCameFrom) {
  // Far more samples than fit on the stack, from a symmetric arch: the
  // chord-length parameters then match the curve's own at the middle.
  Curve arch;
  Curve::Set({0, 0}, {5000, -2000}, {10000, 0}, arch);
  std::vector<Point> samples;
  for (int i = 0; i <= 400; ++i) {
    const Vec v = reference::QuadAt(arch, i / 400.0);
    samples.push_back({int32_t(std::lround(v.x)), int32_t(std::lround(v.y))});
  }
  Curve out;
  const int32_t deviation = FitCurveToPoints(samples.data(), int(samples.size()), out, nullptr);
  EXPECT_EQ(out.start, arch.start);
  EXPECT_EQ(out.end, arch.end);
  EXPECT_NEAR(out.control.x, 5000, 10);
  EXPECT_NEAR(out.control.y, -2000, 50);
  EXPECT_LT(deviation, 100);

  // A previous control on the tangent through the start moves nothing;
  // one off it moves the start onto it and counts that in the deviation.
  const Point onTangent =
      out.start - Point{(out.control.x - out.start.x) / 2, (out.control.y - out.start.y) / 2};
  Curve joined;
  FitCurveToPoints(samples.data(), int(samples.size()), joined, &onTangent);
  EXPECT_LE(Point::Distance(joined.start, arch.start), 2);
  const Point offTangent = {-2500, 0};
  const int32_t moved = FitCurveToPoints(samples.data(), int(samples.size()), joined, &offTangent);
  const int32_t shift = Point::Distance(joined.start, arch.start);
  EXPECT_GT(shift, 100);
  EXPECT_GE(moved, shift);
  EXPECT_LE(Point::DistanceToSegment(offTangent, joined.control, joined.start), 1);
}

}  // namespace
}  // namespace penmoor
