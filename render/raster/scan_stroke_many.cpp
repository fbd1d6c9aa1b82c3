// Many strokes of one line, such as the thousands of short strokes of a
// hatch fill: they share one record, so runs of them are stroked on
// several threads, each into edges of its own, appended in run order. The
// edge table ends up as stroking them one by one would leave it.
#include <algorithm>
#include <new>
#include <vector>

#include "render/raster/scan_state.h"
#include "render/raster/shared_work.h"

namespace penmoor {

namespace {

// Fewer curves than this per thread cost more to hand out than to draw.
constexpr size_t kMinCurvesPerThread = 256;

// What stroking reads of the converter: target units, clip and matrices.
void CopyStrokeSetup(const ScanState& from, ScanState& to) {
  to.owner = from.owner;
  to.antiAlias = from.antiAlias;
  to.unitShift = from.unitShift;
  to.pitchShift = from.pitchShift;
  to.clipX0 = from.clipX0;
  to.clipX1 = from.clipX1;
  to.clipY0 = from.clipY0;
  to.clipY1 = from.clipY1;
  to.deviceMatrix = from.deviceMatrix;
  to.strokeMatrix = from.strokeMatrix;
  to.edges.clear();
  to.edgeRowMin = INT32_MAX;
  to.edgeRowMax = INT32_MIN;
}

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

void AppendEdges(ScanState& s, const ScanState& worker) {
  try {
    s.edges.insert(s.edges.end(), worker.edges.begin(), worker.edges.end());
  } catch (const std::bad_alloc&) {
    return;  // out of memory: the edges are dropped, as single strokes drop theirs
  }
  s.edgeRowMin = std::min(s.edgeRowMin, worker.edgeRowMin);
  s.edgeRowMax = std::max(s.edgeRowMax, worker.edgeRowMax);
}

}  // namespace

void CScanConverter::StrokeMany(const LineStyle& line, const StrokeBatch& strokes) {
  ScanState& s = *state_;
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  ColorRecord* record = FindColor(line.colour, line.renderMode);
  if (!record) return;
  const size_t count = strokes.ends.size();
  const unsigned runs =
      std::min<unsigned>(count, SharedThreads(renderThreads, strokes.curves.size(), kMinCurvesPerThread));
  if (runs <= 1) {
    StrokeRun(s, record, line, strokes, 0, count);
    return;
  }
  while (s.strokeWorkers.size() < runs) s.strokeWorkers.push_back(std::make_unique<ScanState>());
  for (unsigned run = 0; run < runs; ++run) CopyStrokeSetup(s, *s.strokeWorkers[run]);
  // Runs of about as many curves each: a few long wavy lines are as much
  // work as thousands of short strokes.
  std::vector<size_t> starts(runs + 1, count);
  starts[0] = 0;
  for (unsigned run = 1; run < runs; ++run) {
    const uint32_t curve = static_cast<uint32_t>(strokes.curves.size() * run / runs);
    starts[run] = static_cast<size_t>(std::upper_bound(strokes.ends.begin(), strokes.ends.end(), curve) -
                                      strokes.ends.begin());
  }
  RunShared(runs, runs - 1, [&](unsigned run) {
    StrokeRun(*s.strokeWorkers[run], record, line, strokes, starts[run], starts[run + 1]);
  });
  for (unsigned run = 0; run < runs; ++run) AppendEdges(s, *s.strokeWorkers[run]);
}

}  // namespace penmoor
