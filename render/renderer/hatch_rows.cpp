// Rows of hatch strokes and stipple dots on several threads. Each row's
// strokes and dots depend on the row alone (seeds come from coordinates),
// so runs of rows can be laid out and clipped at once and their results
// joined in row order.
#include <algorithm>
#include <memory>
#include <vector>

#include "render/renderer/hatch_fill.h"
#include "render/renderer/segment_stroker.h"
#include "render/raster/scan_converter.h"
#include "render/raster/shared_work.h"

namespace penmoor {
namespace {

// A thread takes at least this many rows; fewer cost more to hand out
// than they save. A run is a row or more.
constexpr size_t kMinRowsPerThread = 2;
constexpr size_t kMinRowsPerRun = 1;

}  // namespace

SharedPlan PlanRowRuns(const CScanConverter* converter, int32_t rows) {
  if (!converter) return {};
  return PlanShared(converter->renderThreads, static_cast<size_t>(std::max(rows, 0)), kMinRowsPerThread,
                    kMinRowsPerRun);
}

int32_t RunFirstRow(const SharedPlan& plan, int32_t rows, unsigned run) {
  return static_cast<int32_t>(int64_t{std::max(rows, 0)} * run / plan.chunks);
}

void LayOutRowRuns(const SharedPlan& plan, int32_t rows, const std::function<void(unsigned, int32_t, int32_t)>& lay) {
  if (plan.chunks <= 1) {
    lay(0, 0, std::max(rows, 0));
    return;
  }
  RunShared(plan, [&](unsigned run) { lay(run, RunFirstRow(plan, rows, run), RunFirstRow(plan, rows, run + 1)); });
}

void StrokeRows(const CScanConverter* converter, int32_t rows, SegmentStroker& stroker,
                const std::function<void(int32_t, SegmentStroker&)>& row) {
  const SharedPlan plan = stroker.Collects() ? PlanRowRuns(converter, rows) : SharedPlan{};
  if (plan.chunks == 1) {
    for (int32_t k = 0; k < rows; ++k) row(k, stroker);
    stroker.Finish();
    return;
  }
  std::vector<std::unique_ptr<SegmentStroker>> parts;
  for (unsigned run = 0; run < plan.chunks; ++run)
    parts.push_back(std::make_unique<SegmentStroker>(stroker, SegmentStroker::Part{}));
  auto layOut = [&](unsigned run, int32_t first, int32_t last) {
    for (int32_t k = first; k < last; ++k) row(k, *parts[run]);
  };
  if (stroker.Empty()) {
    // Stroked where they are laid out, unless a row continues the stroke
    // of the row before: a stroke is not split between threads.
    auto layOutPart = [&](unsigned run, SegmentStroker&) {
      layOut(run, RunFirstRow(plan, rows, run), RunFirstRow(plan, rows, run + 1));
    };
    if (stroker.StrokeParts(plan, parts, layOutPart)) return;
  } else {
    LayOutRowRuns(plan, rows, layOut);
  }
  for (const std::unique_ptr<SegmentStroker>& part : parts) stroker.Adopt(*part);
  stroker.Finish();
}

}  // namespace penmoor
