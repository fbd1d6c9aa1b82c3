// Rows of hatch strokes on several threads. Each row's strokes depend on
// the row alone (seeds come from coordinates), so runs of rows can be
// laid out and clipped at once and their strokes joined in row order.
#include <algorithm>
#include <memory>
#include <vector>

#include "render/renderer/hatch_fill.h"
#include "render/renderer/segment_stroker.h"
#include "render/raster/scan_converter.h"
#include "render/raster/shared_work.h"

namespace penmoor {
namespace {

// A thread takes at least this many rows; fewer cost more to start than
// they save.
constexpr size_t kMinRowsPerThread = 8;

}  // namespace

void StrokeRows(const CScanConverter* converter, int32_t rows, SegmentStroker& stroker,
                const std::function<void(int32_t, SegmentStroker&)>& row) {
  const size_t count = static_cast<size_t>(std::max(rows, 0));
  const unsigned runs =
      converter && stroker.Collects() ? SharedThreads(converter->renderThreads, count, kMinRowsPerThread) : 1;
  if (runs == 1) {
    for (int32_t k = 0; k < rows; ++k) row(k, stroker);
    return;
  }
  std::vector<std::unique_ptr<SegmentStroker>> parts;
  for (unsigned run = 0; run < runs; ++run)
    parts.push_back(std::make_unique<SegmentStroker>(stroker, SegmentStroker::Part{}));
  auto runStart = [&](unsigned run) { return static_cast<int32_t>(int64_t{rows} * run / runs); };
  RunShared(runs, runs - 1, [&](unsigned run) {
    for (int32_t k = runStart(run); k < runStart(run + 1); ++k) row(k, *parts[run]);
  });
  for (const std::unique_ptr<SegmentStroker>& part : parts) stroker.Adopt(*part);
}

}  // namespace penmoor
