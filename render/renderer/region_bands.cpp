// A region too large for one polygon call, filled as horizontal bands:
// the region is copied into a map of its own, cut by horizontal lines,
// and each band is filled as a face of its own. The cutting lines are
// never stroked.
//
//   ┌──────────────┐
//   │   band 0     │
//   ├ ─ ─ ─ ─ ─ ─ ─┤  y = ymin + h
//   │   band 1     │
//   ├ ─ ─ ─ ─ ─ ─ ─┤  y = ymin + 2h
//   │   band 2     │
//   └──────────────┘
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "render/renderer/shape_ops.h"
#include "render/renderer/shape_parts.h"

namespace penmoor {
namespace {

// The band maps reach 100 twips beyond the region so the cuts cross it.
inline constexpr int32_t kBandMargin = TwipsToMapUnits(100);
// Edge counts past which one more cut is made: 2 bands up to 200 edges,
// 10 bands beyond 2500.
inline constexpr uint32_t kCutThresholds[] = {200, 300, 450, 675, 900, 1200, 1800, 2500};
inline constexpr uint32_t kCutLineColour = 0xFF000000;

int CutCount(uint32_t edgeCount) {
  int cuts = 1;
  for (uint32_t threshold : kCutThresholds) {
    if (edgeCount > threshold) ++cuts;
  }
  return cuts;
}

bool IsMarked(const Loop* loop, int32_t mark) { return loop && loop->renderMark == mark; }

// Marks the loop and its holes with a new mark, which it returns.
int32_t MarkRegionLoops(Loop& region) {
  const int32_t mark = NextVisitStamp();
  region.renderMark = mark;
  for (Loop* child = region.firstChild; child; child = child->next) child->renderMark = mark;
  return mark;
}

// The region's boundary edges, filled on the region's side only; 0 or -1.
int CopyRegionEdges(Loop& region, int32_t mark, uint16_t fill, PlanarMap& target) {
  IndexScan scan;
  StartIndexScan(scan, region.map->index, kQuadEdgeItems, &region.bounds);
  while (Edge* source = NextEdge(scan)) {
    const bool left = IsMarked(source->half[0].loop, mark);
    const bool right = IsMarked(source->half[1].loop, mark);
    if (!left && !right) continue;
    Edge* copy = nullptr;
    if (NewEdge(source->curve, copy) != 0) return -1;
    copy->half[0].fill = left ? fill : 0;
    copy->half[1].fill = right ? fill : 0;
    if (LinkEdge(target, *copy) != 0) return -1;
  }
  return 0;
}

// cuts horizontal lines evenly over the region's height, across the
// whole of area; 0 or -1.
int AddCutLines(PlanarMap& cutMap, const Rect& region, const Rect& area, int cuts) {
  LineStyle style{};
  style.kind = kLineSolid;
  style.colour = kCutLineColour;
  style.width = 1;
  const uint16_t line = FindOrAddLineStyle(cutMap, style);
  const int32_t step = static_cast<int32_t>((int64_t{region.ymax} - region.ymin) / (cuts + 1));
  for (int i = 1; i <= cuts; ++i) {
    const int32_t y = region.ymin + i * step;
    Curve cut;
    Curve::SetLine({area.xmin, y}, {area.xmax, y}, cut);
    Edge* edge = nullptr;
    if (NewEdge(cut, edge) != 0) return -1;
    edge->line = line;
    if (InsertEdge(cutMap, *edge, 0, 0) != 0) return -1;
  }
  return 0;
}

}  // namespace

void FillRegionInBands(CRenderer& renderer, Loop& loop, const FillStyle& fill) {
  Rect area = loop.bounds;
  Rect::Inset(-kBandMargin, area);
  PlanarMap bands;  // both free their records when they go out of scope
  PlanarMap cuts;
  if (InitPlanarMap(bands, &area) != 0 || InitPlanarMap(cuts, &area) != 0) return;
  const int32_t mark = MarkRegionLoops(loop);
  const uint16_t bandFill = FindOrAddFillStyle(bands, fill);
  if (!HasStyle(bandFill)) return;
  if (CopyRegionEdges(loop, mark, bandFill, bands) != 0) return;
  if (AddCutLines(cuts, loop.bounds, area, CutCount(bands.edgeCount)) != 0) return;
  if (MergePlanarMap(cuts, bands, kMergeStroke) != 0) return;
  FillBandLoops(bands, renderer, fill);
}

}  // namespace penmoor
