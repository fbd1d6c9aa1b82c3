// Planar-map operations of the tools: selecting runs of lines and fills
// by following the topology, restyling them, filling the inside of
// outlines, and clipping a brush map to a face or to the selected fills.
// Every change goes through TouchEdge, so it is undoable inside an edit.
// The walks read vertex degrees and smooth joints, so they expect sorted
// vertex rings (a normalised map).
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Flags of the two style operations.
inline constexpr int kStyleApply = 0x1;  // clear: read the style instead
inline constexpr int kStyleAllParts = 0x2;  // clear: only the selected ones

int SelectSmoothChain(PlanarMap& map, Edge& edge, bool on);
int SelectConnectedLines(PlanarMap& map, Edge& edge, bool on);
int SelectLoopAndOutline(Loop& loop, bool on);
int RestyleLineChain(PlanarMap& map, Edge& edge, uint16_t newLine);
int ApplySelectedLineStyle(PlanarMap& map, int flags, LineStyle& style);
int ApplySelectedFillStyle(PlanarMap& map, int flags, FillStyle& style);
void FillEvenOddLoops(Loop* first, uint16_t fill, int depth);
int FillMapInterior(PlanarMap& map, uint16_t fill, bool bordering);
// The loop's bounds in twips under m.
void GetLoopBoundsTransformed(const Loop& loop, const Matrix& m, Rect& out);
// loop belongs to another map placed in the same coordinates.
int ClipMapToLoop(PlanarMap& map, const Loop& loop);
int ClipMapToSelection(PlanarMap& map, PlanarMap& other);
int AddMarkedLoopOutline(PlanarMap& temp, const Loop& loop);
int AddMarkedFrame(PlanarMap& temp, const Rect& rect);
uint16_t LoopClipMarker(const Loop* loop);

// Hands each half-edge of the loop's boundary to visit once (a fresh
// visit stamp guards the walk) until visit returns non-zero; that value,
// or 0.
template <class Visit>
int ForEachLoopHalfEdge(const Loop& loop, Visit visit) {
  const int32_t stamp = NextVisitStamp();
  for (HalfEdge* h = loop.firstHalf; h->visit != stamp; h = NextHalfEdgeOnFace(*h)) {
    h->visit = stamp;
    if (const int result = visit(*h); result != 0) return result;
  }
  return 0;
}

}  // namespace penmoor
