#include "model/planar/changed_bands.h"

#include <algorithm>
#include <utility>

#include "model/geometry/quad_tree.h"

namespace penmoor {

namespace {

constexpr int kBands = 8;
constexpr int kRunsPerBand = RectPieces::kCapacity / kBands;

struct Run {
  int32_t xmin;
  int32_t xmax;
};

// Whether edges outside the edit, each lying wholly between xmin and
// xmax, together cross every row from ymin to ymax. An edge joins its
// ends, so it crosses every row between their heights.
bool UntouchedEdgesCross(const PlanarMap& map, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax) {
  if (xmax - xmin < 2) return false;
  const Rect query{xmin + 1, xmax - 1, ymin, ymax};
  std::vector<std::pair<int32_t, int32_t>> spans;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &query);
  while (QuadLink* link = NextIndexItem(scan)) {
    const Edge& edge = *EdgeOfLink(link);
    if (edge.flags & kEdgeChanged) continue;
    Rect hull;
    Curve::HullBounds(edge.curve, hull);
    if (hull.xmin <= xmin || hull.xmax >= xmax) continue;
    const auto [lo, hi] = std::minmax(edge.curve.start.y, edge.curve.end.y);
    if (hi >= ymin && lo <= ymax) spans.emplace_back(lo, hi);
  }
  std::sort(spans.begin(), spans.end());
  int32_t reached = ymin;
  for (const auto& [lo, hi] : spans) {
    if (lo > reached) return false;
    reached = std::max(reached, hi);
    if (reached >= ymax) return true;
  }
  return false;
}

// The runs of the boxes meeting rows ymin..ymax, joined where nothing
// untouched separates them, at most kRunsPerBand.
std::vector<Run> BandRuns(const PlanarMap& map, const std::vector<Rect>& boxes, int32_t ymin, int32_t ymax) {
  std::vector<Run> runs;
  for (const Rect& box : boxes) {
    if (box.ymax >= ymin && box.ymin <= ymax) runs.push_back({box.xmin, box.xmax});
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.xmin < b.xmin; });
  std::vector<Run> joined;
  for (const Run& run : runs) {
    if (!joined.empty() &&
        (run.xmin <= joined.back().xmax || !UntouchedEdgesCross(map, joined.back().xmax, run.xmin, ymin, ymax))) {
      joined.back().xmax = std::max(joined.back().xmax, run.xmax);
    } else {
      joined.push_back(run);
    }
  }
  while (joined.size() > static_cast<std::size_t>(kRunsPerBand)) {
    std::size_t narrowest = 1;
    for (std::size_t i = 2; i < joined.size(); ++i) {
      if (joined[i].xmin - joined[i - 1].xmax < joined[narrowest].xmin - joined[narrowest - 1].xmax) narrowest = i;
    }
    joined[narrowest - 1].xmax = joined[narrowest].xmax;
    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(narrowest));
  }
  return joined;
}

}  // namespace

void CutChangedBands(const PlanarMap& map, const std::vector<Rect>& boxes, RectPieces& out) {
  Rect all;
  Rect::SetEmpty(all);
  for (const Rect& box : boxes) Rect::Union(all, box, all);
  if (Rect::IsEmpty(all)) return;
  const int64_t height = int64_t{all.ymax} - all.ymin;
  for (int band = 0; band < kBands; ++band) {
    // Neighbouring bands share their edge row, so every row is in one.
    const auto ymin = static_cast<int32_t>(all.ymin + height * band / kBands);
    const auto ymax = static_cast<int32_t>(all.ymin + height * (band + 1) / kBands);
    for (const Run& run : BandRuns(map, boxes, ymin, ymax)) out.Add(Rect{run.xmin, run.xmax, ymin, ymax});
    if (ymax == all.ymax) break;
  }
}

}  // namespace penmoor
