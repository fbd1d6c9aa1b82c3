// Edges built apart on several threads: each run of a batch gets a helper
// state with the converter's setup and edges of its own, and the runs'
// edges are then appended in run order, so the edge table ends up as one
// thread building the runs in turn would leave it.
#pragma once

#include <functional>

#include "render/raster/scan_state.h"
#include "render/raster/shared_work.h"

namespace penmoor {

// build(worker, run) for every run in [0, plan.chunks), on plan.threads
// threads: worker has s's units, clip, matrices and chain sides, and no
// edges. Their edges are then appended to s in run order, unless keep is
// given and says no once all have run. Returns whether they were.
bool BuildEdgesShared(ScanState& s, const SharedPlan& plan, const std::function<void(ScanState&, unsigned)>& build,
                      const std::function<bool()>* keep = nullptr);

}  // namespace penmoor
