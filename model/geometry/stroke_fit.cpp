// Stroke fitting: cuts a sampled stroke at its corners and fits each
// stretch between two corners with a straight segment or a chain of
// quadratic pieces.
#include "model/geometry/stroke_fit.h"

#include <algorithm>
#include <cassert>

#include "model/geometry/mem.h"

namespace penmoor {

namespace {

// Below this the turning angle would be measured over single jittery
// steps, so a short reach is raised to it.
constexpr int32_t kMinCornerReach = 8;

// The working arrays of one call, freed on every way out.
struct StrokeWork {
  int64_t* arc = nullptr;
  uint16_t* corners = nullptr;

  ~StrokeWork() {
    MemFree(arc);
    MemFree(corners);
  }

  int Allocate(int n) {
    void* arcBlock = nullptr;
    void* cornerBlock = nullptr;
    const int arcResult = MemAlloc(n * sizeof(int64_t), arcBlock);
    const int cornerResult = MemAlloc(n * sizeof(uint16_t), cornerBlock);
    arc = static_cast<int64_t*>(arcBlock);
    corners = static_cast<uint16_t*>(cornerBlock);
    return arcResult != 0 || cornerResult != 0 ? -1 : 0;
  }
};

// One stretch from corner a to corner b; 0 or the first append error.
int AppendStretch(Path& path, const StrokeFitParams& params, int32_t unit, int32_t pixelUnit,
                  const Point* samples, const int64_t* arc, int a, int b) {
  const int count = b - a + 1;
  const int64_t length = arc[b] - arc[a];
  Curve line;
  if (params.lineTolerance != 0 &&
      PointsFitLine(samples + a, count, line, ScaleTolerance(params.lineTolerance, unit, length))) {
    return Path::AppendCurve(path, line);
  }
  // AppendEntry keeps the path valid where a control coincides with a
  // stretch end; the corner shared with the previous stretch is stored once.
  if (Path::AppendEntry(path, samples[a], false) != 0) return -1;
  const int32_t tol = ScaleTolerance(params.curveTolerance, pixelUnit, length);
  const int32_t maxPieceLength = ScaleTolerance(params.maxPieceLength, pixelUnit, length);
  if (FitCurvesToPoints(samples + a, arc + a, count, tol, maxPieceLength, path) != 0) return -1;
  return Path::AppendEntry(path, samples[b], false);
}

}  // namespace

int FitStrokeToPath(Path& path, const StrokeFitParams& params, int32_t unit, int32_t pixelUnit,
                    const PointBuffer& points) {
  Path::Clear(path);
  const int n = points.count;
  if (n < 2) return 0;
  StrokeWork work;
  if (work.Allocate(n) != 0) return 0;  // the path stays empty

  const Point* samples = points.points;
  ComputeArcLengths(samples, n, work.arc);
  const int32_t reach = std::max(ScaleTolerance(params.cornerReach, unit, 0), kMinCornerReach);
  int corners =
      FindCorners(samples, work.arc, n, params.cornerAngle, params.maxGap, reach, work.corners);
  corners = MergeCornerClusters(work.arc, n, reach, work.corners, corners);

  // An append error (a full path, no memory) ends the fitting; the path
  // keeps what it holds.
  for (int k = 0; k + 1 < corners; ++k) {
    if (AppendStretch(path, params, unit, pixelUnit, samples, work.arc, work.corners[k],
                      work.corners[k + 1]) != 0) {
      break;
    }
  }
  return 0;
}

bool PointsFitLine(const Point* samples, int n, Curve& out, int32_t tol) {
  assert(n >= 1 && "PointsFitLine needs at least one sample.");
  const Point first = samples[0];
  const Point last = samples[n - 1];
  Curve::SetLine(first, last, out);
  // Measured from the first sample, so the test reads the same anywhere
  // in map coordinates.
  const Point chord = last - first;
  for (int i = 1; i < n - 1; ++i) {
    if (Point::DistanceToSegment({0, 0}, chord, samples[i] - first) > tol) return false;
  }
  return true;
}

}  // namespace penmoor
