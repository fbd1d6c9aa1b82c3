// Clipping a brush map to a face of the drawing, or to the drawing's
// selected fills, before the brush is merged. A temporary map marks with
// ClipFillMarker every area where the brush must not paint; merging it
// over the brush map (its fills on top) carries the marker onto those
// areas, and replacing the marker by no fill clears them.
//
//   ●◀──────────────────────●     the frame: ClipFillMarker inside,
//   │ marked                ▲     so everything beyond the kept face's
//   │   ●◀───────●          │     outline is cleared; the outline runs
//   │   │  kept  ▲          │     as the face's loop, fill 0 on the
//   │   ▼  face  │          │     face's side and the marker on the
//   │   ●───────▶●          │     other
//   ▼                       │
//   ●──────────────────────▶●
#include <algorithm>
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

// The frame stands off the marked geometry by a quarter of its larger
// side, so none of its edges comes near an edge of either map.
constexpr int64_t kFrameMarginDivisor = 4;

// Frame coordinates are worked out in 64 bits and held within the 32-bit
// range; the lowest value is left out because it spells an empty Rect.
int32_t ClampCoordinate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, int64_t{Rect::kEmpty} + 1, INT32_MAX));
}

// A new edge of temp without a line, linked without crossing tests (what
// goes into temp never crosses). 0 or -1.
int LinkMarkedEdge(PlanarMap& temp, const Curve& curve, uint16_t fill0, uint16_t fill1) {
  Edge* edge = nullptr;
  if (NewEdge(curve, edge) != 0) return -1;
  edge->half[0].fill = fill0;
  edge->half[1].fill = fill1;
  return LinkEdge(temp, *edge);
}

// The temporary map's index covers the brush map and the map whose loops
// or borders are copied, so outlines far larger than the brush fit in.
int InitClipMap(PlanarMap& temp, const Rect& brushBounds, const PlanarMap& source) {
  Rect bounds = brushBounds;
  if (source.index.root) Rect::Union(bounds, source.index.root->rect, bounds);
  if (InitPlanarMap(temp, &bounds) != 0) return -1;
  temp.index.targetDepth = kTemporaryIndexDepth;
  return 0;
}

// A loop together with its later siblings or its children, each outline
// added when it reaches the brush.
int AddOutlinesNear(PlanarMap& temp, const Loop* first, const Rect& brushBounds) {
  for (const Loop* loop = first; loop; loop = loop->next) {
    if (!Rect::Overlaps(loop->bounds, brushBounds)) continue;
    if (AddMarkedLoopOutline(temp, *loop) != 0) return -1;
  }
  return 0;
}

// Marks everything outside the loop's face.
int MarkOutsideFace(PlanarMap& temp, const Loop& loop, const Rect& brushBounds) {
  // A loop that is not outer bounds no face of its own (the paper around
  // the figures): the insides of it and of its later siblings are marked.
  if (!(loop.flags & kLoopOuter)) return AddOutlinesNear(temp, &loop, brushBounds);
  if (Rect::Overlaps(loop.bounds, brushBounds)) {
    if (AddMarkedLoopOutline(temp, loop) != 0) return -1;
    if (AddOutlinesNear(temp, loop.firstChild, brushBounds) != 0) return -1;
  }
  return AddMarkedFrame(temp, brushBounds);
}

// The borders of the other map between selected and unselected fills,
// marked on the unselected side.
int AddSelectionBorders(PlanarMap& temp, PlanarMap& other) {
  IndexScan scan;
  StartIndexScan(scan, other.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    const uint16_t marker0 = LoopClipMarker(edge->half[0].loop);
    const uint16_t marker1 = LoopClipMarker(edge->half[1].loop);
    if (marker0 == marker1) continue;
    if (LinkMarkedEdge(temp, edge->curve, marker0, marker1) != 0) return -1;
  }
  return 0;
}

// The marked areas of temp cleared from the map.
int ClearMarkedAreas(PlanarMap& temp, PlanarMap& map) {
  if (MergePlanarMap(temp, map, kMergePaste) != 0) return -1;
  ReplaceLoopFill(map, ClipFillMarker, 0);
  return 0;
}

}  // namespace

// An edge with the loop on both sides (a line dangling into the face, or
// a whole zero-area loop) divides nothing and is left out: copied once
// per side it would lie twice in temp.
int AddMarkedLoopOutline(PlanarMap& temp, const Loop& loop) {
  return ForEachLoopHalfEdge(loop, [&](HalfEdge& h) {
    if (Twin(&h)->loop == &loop) return 0;
    Curve curve;
    GetHalfEdgeCurve(h, curve);
    return LinkMarkedEdge(temp, curve, 0, ClipFillMarker);
  });
}

// Corners by handle: 3 (xmin, ymin), 0 (xmin, ymax), 1 (xmax, ymax),
// 2 (xmax, ymin). Running 3 -> 0 -> 1 -> 2 -> 3 is counterclockwise on
// screen (y down), so half 0 of every side has the inside on its left.
int AddMarkedFrame(PlanarMap& temp, const Rect& rect) {
  Rect frame;
  GetMapBounds(temp, false, &frame, nullptr);
  Rect::Union(frame, rect, frame);
  if (Rect::IsEmpty(frame)) return 0;
  const int64_t width = int64_t{frame.xmax} - frame.xmin;
  const int64_t height = int64_t{frame.ymax} - frame.ymin;
  const int64_t margin = std::max(width, height) / kFrameMarginDivisor;
  frame = {ClampCoordinate(frame.xmin - margin), ClampCoordinate(frame.xmax + margin),
           ClampCoordinate(frame.ymin - margin), ClampCoordinate(frame.ymax + margin)};
  constexpr uint16_t kSides[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
  for (const auto& side : kSides) {
    Point from, to;
    Rect::HandlePoint(frame, side[0], from);
    Rect::HandlePoint(frame, side[1], to);
    Curve curve;
    Curve::SetLine(from, to, curve);
    if (LinkMarkedEdge(temp, curve, ClipFillMarker, 0) != 0) return -1;
  }
  return 0;
}

uint16_t LoopClipMarker(const Loop* loop) {
  return loop && IsLoopFillSelected(*loop) ? 0 : ClipFillMarker;
}

// The temporary map frees itself on every path out.
int ClipMapToLoop(PlanarMap& map, const Loop& loop) {
  Rect brushBounds;
  GetMapBounds(map, false, &brushBounds, nullptr);
  if (Rect::IsEmpty(brushBounds)) return 0;
  PlanarMap temp;
  if (InitClipMap(temp, brushBounds, *loop.map) != 0) return -1;
  if (MarkOutsideFace(temp, loop, brushBounds) != 0) return -1;
  return ClearMarkedAreas(temp, map);
}

int ClipMapToSelection(PlanarMap& map, PlanarMap& other) {
  Rect brushBounds;
  GetMapBounds(map, false, &brushBounds, nullptr);
  if (NormalizePlanarMap(other) != 0 || BuildLoops(other) != 0) return -1;
  // Nothing to clip: the frame would only bring edges that normalising
  // removes again.
  if (Rect::IsEmpty(brushBounds)) return 0;
  PlanarMap temp;
  if (InitClipMap(temp, brushBounds, other) != 0) return -1;
  if (AddSelectionBorders(temp, other) != 0) return -1;
  if (AddMarkedFrame(temp, brushBounds) != 0) return -1;
  if (ClearMarkedAreas(temp, map) != 0) return -1;
  return NormalizePlanarMap(map);
}

}  // namespace penmoor
