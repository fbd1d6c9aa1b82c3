/*
 * Turns the two end points of a drag into a path, builds that path as styled lines in a temporary
 * map and merges the map into the drawing. The snap offers work on a query the caller has already
 * run against the drawing.
 */
#include "editing/tools/pencil_shapes.h"

#include <cassert>
#include <cstdlib>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/stroke_to_shape.h"
#include "model/geometry/rect.h"
#include "model/planar/map_ops.h"

namespace penmoor {

namespace {

constexpr int32_t kMinShapeDragUnits = 5;
// The square counts as much as a vertex of the drawing (the nearer of
// the two wins), and a Line's start lines it up as a neighbour on a
// polyline would.
constexpr uint16_t kSquarePriority = kSnapVertex;
constexpr uint16_t kLineStartAlignmentPriority = kSnapNeighbourAlignment;

int32_t TowardSign(int64_t d, int32_t v) { return d < 0 ? -v : v; }

}  // namespace

int MakeDragShapePath(uint8_t mode, const Point& start, const Point& end, Path& out) {
  assert((mode == kPencilRectangle || mode == kPencilOval || mode == kPencilLine) &&
         "Only the Rectangle, Oval and Line modes drag shapes.");
  if (mode == kPencilLine) {
    Path::Clear(out);
    if (Path::AppendPoint(out, start) != 0) return -1;
    return Path::AppendPoint(out, end);
  }
  Rect box;
  Rect::FromPoints(start, end, box);
  return mode == kPencilOval ? MakeEllipsePath(out, box) : MakeRectPath(out, box);
}

bool DragMakesShape(const Point& start, const Point& end, int32_t unit) {
  // Both sides are 64-bit so the product cannot overflow. At 20 twips per unit the drag must
  // exceed 100 twips; exactly 100 makes nothing.
  return int64_t{Point::Distance(start, end)} > int64_t{kMinShapeDragUnits} * unit;
}

int AddDraggedShape(uint8_t mode, const LineStyle& style, int32_t unit, const Point& start,
                    const Point& end, PlanarMap& target) {
  if (!DragMakesShape(start, end, unit)) return 0;
  Path path;
  if (MakeDragShapePath(mode, start, end, path) != 0) return -1;
  PlanarMap temp;  // its destructor frees it on every way out
  if (BuildPencilMap(path, style, temp) != 0) return -1;
  return MergePlanarMap(temp, target, kMergePaste);
}

// A drag from (0, 0) to (100, -60) has a mean side of 80 and gives (80, -80). A zero difference
// counts as positive, so a purely vertical drag squares toward larger x.
Point SquareDragCorner(const Point& start, const Point& corner) {
  const int64_t dx = int64_t{corner.x} - start.x;
  const int64_t dy = int64_t{corner.y} - start.y;
  const auto side = static_cast<int32_t>((std::llabs(dx) + std::llabs(dy)) / 2);
  return {start.x + TowardSign(dx, side), start.y + TowardSign(dy, side)};
}

void OfferShapeDragSnaps(SnapQuery& q, uint8_t mode, const Point& start) {
  if (mode == kPencilLine) {
    OfferAlignment(q, kLineStartAlignmentPriority, start);
  } else {
    // Starts from q.best, not the raw pointer position, so a snap already made to the drawing
    // changes the square that is offered.
    OfferSnapPoint(q, kSquarePriority, SquareDragCorner(start, q.best));
  }
}

}  // namespace penmoor
