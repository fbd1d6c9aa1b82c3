// The inside of closed outlines: filling it (even-odd, or just the faces
// bordering a single figure's outline) and measuring a loop under a
// matrix for gradient fills and the renderer's fill bands.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

// Depths along the loop tree from a top-level loop at depth 1:
//
//   1 outside of a figure      3 a hole in that face      5 ...
//   2 a face inside it         4 a face inside the hole   6 filled again
//
// Faces sit at even depths; those at 2, 6, 10, ... (bit 1 set) are the
// even-odd inside. Recursion goes one level per nesting; siblings are
// iterated.
void FillEvenOddLoops(Loop* first, uint16_t fill, int depth) {
  for (Loop* loop = first; loop; loop = loop->next) {
    if ((loop->flags & kLoopOuter) && (depth & 2)) SetLoopFillWithHoles(*loop, fill);
    FillEvenOddLoops(loop->firstChild, fill, depth + 1);
  }
}

int FillMapInterior(PlanarMap& map, uint16_t fill, bool bordering) {
  if (!bordering) {
    if (BuildLoops(map) != 0) return -1;
    FillEvenOddLoops(map.loopRoot.firstChild, fill, 1);
    return 0;
  }
  // The faces just inside a single figure's outline, whatever lies
  // inside them.
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return -1;
  const Loop* outline = map.loopRoot.firstChild;
  while (Loop* loop = NextLoop(walk)) {
    if ((loop->flags & kLoopOuter) && LoopsShareEdge(*loop, *outline)) {
      SetLoopFillWithHoles(*loop, fill);
    }
  }
  return walk.outOfMemory ? -1 : 0;
}

void GetLoopBoundsTransformed(const Loop& loop, const Matrix& m, Rect& out) {
  Rect::SetEmpty(out);
  ForEachLoopHalfEdge(loop, [&](HalfEdge& h) {
    Curve twips, placed;
    Curve::Shift(EdgeOf(&h)->curve, -kMapFracBits, twips);
    Curve::Transform(twips, m, placed);
    Rect bounds;
    Curve::Bounds(placed, bounds);
    Rect::Union(out, bounds, out);
    return 0;
  });
}

}  // namespace penmoor
