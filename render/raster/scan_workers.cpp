// Helper states for edges built on several threads, and the append of
// their edges, itself shared out when there are many.
#include "render/raster/scan_workers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "render/raster/shared_work.h"

namespace penmoor {

namespace {

// Below this many edges one thread appends them sooner than a hand-out.
constexpr size_t kMinEdgesToShareAppend = 16384;

// What building edges reads of the converter: target units, clip,
// matrices and the sides of the chain being built.
void CopyEdgeSetup(const ScanState& from, ScanState& to) {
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
  to.left = from.left;
  to.right = from.right;
  to.kind = from.kind;
  to.edges.clear();
  to.edgeRowMin = INT32_MAX;
  to.edgeRowMax = INT32_MIN;
}

void AppendWorkerEdges(ScanState& s, unsigned runs, unsigned threads) {
  std::vector<size_t> at(runs + 1, s.edges.size());
  for (unsigned run = 0; run < runs; ++run) at[run + 1] = at[run] + s.strokeWorkers[run]->edges.size();
  try {
    s.edges.resize(at[runs]);
  } catch (const std::bad_alloc&) {
    return;  // out of memory: the edges are dropped, as single ones drop theirs
  }
  auto copy = [&](unsigned run) {
    const EdgeList& from = s.strokeWorkers[run]->edges;
    if (!from.empty()) std::memcpy(&s.edges[at[run]], from.data(), from.size() * sizeof(ScanEdge));
  };
  if (at[runs] - at[0] < kMinEdgesToShareAppend) {
    for (unsigned run = 0; run < runs; ++run) copy(run);
  } else {
    RunShared(runs, threads - 1, copy);
  }
  for (unsigned run = 0; run < runs; ++run) {
    s.edgeRowMin = std::min(s.edgeRowMin, s.strokeWorkers[run]->edgeRowMin);
    s.edgeRowMax = std::max(s.edgeRowMax, s.strokeWorkers[run]->edgeRowMax);
  }
}

}  // namespace

bool BuildEdgesShared(ScanState& s, const SharedPlan& plan, const std::function<void(ScanState&, unsigned)>& build,
                      const std::function<bool()>* keep) {
  const unsigned runs = plan.chunks;
  while (s.strokeWorkers.size() < runs) s.strokeWorkers.push_back(std::make_unique<ScanState>());
  for (unsigned run = 0; run < runs; ++run) CopyEdgeSetup(s, *s.strokeWorkers[run]);
  RunShared(plan, [&](unsigned run) { build(*s.strokeWorkers[run], run); });
  if (keep && !(*keep)()) return false;
  AppendWorkerEdges(s, runs, plan.threads);
  return true;
}

}  // namespace penmoor
