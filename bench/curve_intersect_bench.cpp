// Curve::Intersect on near-coincident curves, the costly case of a
// planar-map merge: a stroke retraced a few units off, and long pieces
// that share part of their length. An ordinary crossing pair for scale,
// and the commonest pairs of a merge: a new piece against the edges it
// meets at a vertex, and edges whose hulls miss.
// The argument is the unit: 1 for twips, 256 for map units.
#include <benchmark/benchmark.h>

#include "model/geometry/curve.h"

namespace penmoor {
namespace {

Point Scaled(Point p, int64_t unit) {
  return {static_cast<int32_t>(p.x * unit), static_cast<int32_t>(p.y * unit)};
}

Curve CurveAt(Point start, Point control, Point end, int64_t unit) {
  Curve c;
  Curve::Set(Scaled(start, unit), Scaled(control, unit), Scaled(end, unit), c);
  return c;
}

// The tolerance a map merge intersects its edges with.
constexpr int32_t kMergeTolerance = 32;

void RunIntersect(benchmark::State& state, const Curve& c1, const Curve& c2, int32_t tol = 0) {
  CurveIntersections found;
  for (auto _ : state) {
    Curve::Intersect(c1, c2, found, tol);
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits"] = found.count;
}

void BM_IntersectRetracedStroke(benchmark::State& state) {
  const int64_t unit = state.range(0);
  const Curve stroke = CurveAt({1000, 1000}, {2600, 400}, {4200, 2400}, unit);
  // Every point moved by 3 units: within the tolerance of 8.
  Curve retraced = stroke;
  retraced.start.x += 3;
  retraced.control.y -= 3;
  retraced.end.x -= 2;
  retraced.end.y += 3;
  RunIntersect(state, stroke, retraced);
}
BENCHMARK(BM_IntersectRetracedStroke)->Arg(1)->Arg(256);

void BM_IntersectReversedRetrace(benchmark::State& state) {
  const int64_t unit = state.range(0);
  const Curve stroke = CurveAt({1000, 1000}, {2600, 400}, {4200, 2400}, unit);
  Curve back;
  Curve::Reverse(stroke, back);
  back.start.y += 3;
  back.control.x += 2;
  back.end.x -= 3;
  RunIntersect(state, stroke, back);
}
BENCHMARK(BM_IntersectReversedRetrace)->Arg(1)->Arg(256);

void BM_IntersectOverlapInPart(benchmark::State& state) {
  const int64_t unit = state.range(0);
  // Two pieces of one long curve: 0..0.7 and 0.3..1, sharing 0.3..0.7.
  const Curve whole = CurveAt({0, 0}, {4000, 6000}, {9000, 1000}, unit);
  Curve first, second, rest;
  Curve::SplitAt(whole, 0xB333, first, rest);
  Curve::SplitAt(whole, 0x4CCD, rest, second);
  RunIntersect(state, first, second);
}
BENCHMARK(BM_IntersectOverlapInPart)->Arg(1)->Arg(256);

void BM_IntersectCrossingPair(benchmark::State& state) {
  const int64_t unit = state.range(0);
  const Curve a = CurveAt({1000, 1000}, {2600, 400}, {4200, 2400}, unit);
  const Curve b = CurveAt({1500, 2800}, {2400, -200}, {3800, 600}, unit);
  RunIntersect(state, a, b);
}
BENCHMARK(BM_IntersectCrossingPair)->Arg(1)->Arg(256);

// A stroke piece leaving a vertex of a map, against a straight edge and a
// curved edge that leave the same vertex elsewhere.
void BM_IntersectSharedEndLine(benchmark::State& state) {
  const int64_t unit = state.range(0);
  const Curve piece = CurveAt({1000, 1000}, {1100, 1020}, {1180, 1090}, unit);
  Curve edge;
  Curve::SetLine(Scaled({1000, 1000}, unit), Scaled({1000, 1180}, unit), edge);
  RunIntersect(state, piece, edge, kMergeTolerance);
}
BENCHMARK(BM_IntersectSharedEndLine)->Arg(256);

void BM_IntersectSharedEndCurve(benchmark::State& state) {
  const int64_t unit = state.range(0);
  const Curve piece = CurveAt({1000, 1000}, {1100, 1020}, {1180, 1090}, unit);
  const Curve edge = CurveAt({1180, 1090}, {1150, 1200}, {1190, 1300}, unit);
  RunIntersect(state, piece, edge, kMergeTolerance);
}
BENCHMARK(BM_IntersectSharedEndCurve)->Arg(256);

void BM_IntersectHullsApart(benchmark::State& state) {
  const int64_t unit = state.range(0);
  Curve a, b;
  Curve::SetLine(Scaled({1000, 1000}, unit), Scaled({1000, 1180}, unit), a);
  Curve::SetLine(Scaled({1045, 1000}, unit), Scaled({1045, 1180}, unit), b);
  RunIntersect(state, a, b);
}
BENCHMARK(BM_IntersectHullsApart)->Arg(1)->Arg(256);

}  // namespace
}  // namespace penmoor
