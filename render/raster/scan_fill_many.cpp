// Many closed shapes of one fill, such as the dots of a stipple, and many
// chains of one curve between two fills, such as a gradient's band edges:
// every curve's edges depend on the curve alone, so runs of them are
// built on several threads and appended in run order.
#include <algorithm>

#include "render/raster/scan_state.h"
#include "render/raster/scan_workers.h"

namespace penmoor {

namespace {

// Fewer curves than this per thread cost more to hand out than to build;
// runs are cut no shorter than half that.
constexpr size_t kMinFillCurvesPerThread = 512;
constexpr size_t kMinFillCurvesPerRun = kMinFillCurvesPerThread / 2;
// Band edges of a gradient are long arcs of many pieces each.
constexpr size_t kMinSidedCurvesPerThread = 128;
constexpr size_t kMinSidedCurvesPerRun = kMinSidedCurvesPerThread / 2;

// The edges of c, from its start, as MoveTo and LineTo or CurveTo add them.
void AddChainCurve(ScanState& s, const Curve& c) {
  MapPoint(s, c.start, s.current);
  if (c.isLine) {
    Point end;
    MapPoint(s, c.end, end);
    AddLineEdge(s, s.current, end);
  } else {
    AddCurveEdge(s, CurveFromCurrent(s, c.control, c.end));
  }
}

void FillRun(ScanState& s, const std::vector<Curve>& curves, size_t first, size_t last) {
  for (size_t k = first; k < last; ++k) AddChainCurve(s, curves[k]);
}

void FillSidedRun(ScanState& s, const std::vector<SidedCurve>& chains, size_t first, size_t last) {
  for (size_t k = first; k < last; ++k) {
    const SidedCurve& c = chains[k];
    s.left = c.left;
    s.right = c.right;
    s.kind = c.kind;
    AddChainCurve(s, c.curve);
  }
}

// The chain's sides, as BeginFill gives a non-zero fill; false when the
// fill paints nothing.
bool BeginFillMany(CScanConverter& sc, ScanState& s, const FillStyle& fill) {
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  s.left = sc.FindColor(fill.colour, fill.renderMode);
  s.right = nullptr;
  s.kind = EdgeKind::NonZero;
  return s.left != nullptr;
}

// build(state, first, last) over items [0, count): on the calling thread
// into s, or in the plan's runs on several threads.
template <typename Build>
void BuildInRuns(ScanState& s, const SharedPlan& plan, size_t count, Build build) {
  const unsigned runs = plan.chunks;
  if (runs == 1) {
    build(s, 0, count);
    return;
  }
  BuildEdgesShared(s, plan, [&](ScanState& worker, unsigned run) {
    build(worker, count * run / runs, count * (run + 1) / runs);
  });
}

}  // namespace

void CScanConverter::FillMany(const FillStyle& fill, const std::vector<Curve>& curves) {
  ScanState& s = *state_;
  if (!BeginFillMany(*this, s, fill)) return;
  const size_t count = curves.size();
  BuildInRuns(s, PlanShared(renderThreads, count, kMinFillCurvesPerThread, kMinFillCurvesPerRun), count,
              [&](ScanState& run, size_t first, size_t last) { FillRun(run, curves, first, last); });
}

void CScanConverter::FillRuns(const FillStyle& fill, const SharedPlan& plan,
                              const std::function<const std::vector<Curve>&(unsigned)>& layOut) {
  ScanState& s = *state_;
  if (!BeginFillMany(*this, s, fill)) {
    RunShared(plan, [&](unsigned run) { layOut(run); });
    return;
  }
  BuildEdgesShared(s, plan, [&](ScanState& worker, unsigned run) {
    const std::vector<Curve>& curves = layOut(run);
    FillRun(worker, curves, 0, curves.size());
  });
}

void CScanConverter::FillSidedCurves(const std::vector<SidedCurve>& chains) {
  ScanState& s = *state_;
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  const size_t count = chains.size();
  BuildInRuns(s, PlanShared(renderThreads, count, kMinSidedCurvesPerThread, kMinSidedCurvesPerRun), count,
              [&](ScanState& run, size_t first, size_t last) { FillSidedRun(run, chains, first, last); });
}

}  // namespace penmoor
