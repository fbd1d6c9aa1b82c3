// Many strokes of one line, such as the thousands of short strokes of a
// hatch fill: they share one record, so runs of them are stroked on
// several threads, each into edges of its own, appended in run order. The
// edge table ends up as stroking them one by one would leave it.
#include <algorithm>
#include <vector>

#include "render/raster/scan_state.h"
#include "render/raster/scan_workers.h"

namespace penmoor {

namespace {

// Fewer curves than this per thread cost more to hand out than to draw;
// runs are cut no shorter than half that.
constexpr size_t kMinCurvesPerThread = 256;
constexpr size_t kMinCurvesPerRun = kMinCurvesPerThread / 2;

void StrokeRun(ScanState& s, ColorRecord* record, const LineStyle& line, const StrokeBatch& strokes, size_t first,
               size_t last) {
  for (size_t k = first; k < last; ++k) {
    const uint32_t begin = k ? strokes.ends[k - 1] : 0;
    const uint32_t end = strokes.ends[k];
    if (begin == end) continue;
    StrokeFrom(s, record, line, strokes.curves[begin].start);
    for (uint32_t i = begin; i < end; ++i) {
      const Curve& c = strokes.curves[i];
      if (c.isLine)
        StrokeLine(s, c.end);
      else
        StrokeCurve(s, c.control, c.end);
    }
    EndStrokeOf(s);
  }
}

}  // namespace

void CScanConverter::StrokeMany(const LineStyle& line, const StrokeBatch& strokes) {
  ScanState& s = *state_;
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  ColorRecord* record = FindColor(line.colour, line.renderMode);
  if (!record) return;
  const size_t count = strokes.ends.size();
  SharedPlan plan = PlanShared(renderThreads, strokes.curves.size(), kMinCurvesPerThread, kMinCurvesPerRun);
  plan.chunks = std::min<unsigned>(plan.chunks, count);
  const unsigned runs = plan.chunks;
  if (runs <= 1) {
    StrokeRun(s, record, line, strokes, 0, count);
    return;
  }
  // Runs of about as many curves each: a few long wavy lines are as much
  // work as thousands of short strokes.
  std::vector<size_t> starts(runs + 1, count);
  starts[0] = 0;
  for (unsigned run = 1; run < runs; ++run) {
    const uint32_t curve = static_cast<uint32_t>(strokes.curves.size() * run / runs);
    starts[run] = static_cast<size_t>(std::upper_bound(strokes.ends.begin(), strokes.ends.end(), curve) -
                                      strokes.ends.begin());
  }
  BuildEdgesShared(s, plan, [&](ScanState& worker, unsigned run) {
    StrokeRun(worker, record, line, strokes, starts[run], starts[run + 1]);
  });
}

bool CScanConverter::StrokeRuns(const LineStyle& line, const SharedPlan& plan,
                                const std::function<const StrokeBatch&(unsigned)>& layOut,
                                const std::function<bool()>& keep) {
  ScanState& s = *state_;
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  ColorRecord* record = FindColor(line.colour, line.renderMode);
  if (!record) {
    RunShared(plan, [&](unsigned run) { layOut(run); });
    return keep();  // nothing draws either way
  }
  return BuildEdgesShared(
      s, plan,
      [&](ScanState& worker, unsigned run) {
        const StrokeBatch& strokes = layOut(run);
        StrokeRun(worker, record, line, strokes, 0, strokes.ends.size());
      },
      &keep);
}

}  // namespace penmoor
