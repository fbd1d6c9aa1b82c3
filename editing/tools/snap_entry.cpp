#include "editing/tools/snap_entry.h"

#include <cstdlib>
#include <utility>

#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_placement.h"
#include "editing/tools/snap_query.h"
#include "editing/tools/snap_sources.h"
#include "model/objects/pic_shape.h"
#include "platform/input/input_source.h"

namespace penmoor {
namespace {

// A corner's snap point and the priority by which each of its
// coordinates snapped.
struct SnappedCorner {
  Point point;
  uint16_t priorityX;
  uint16_t priorityY;
};

SnappedCorner SnapCorner(const Rect& rect, uint16_t handle, SnapView& view, int32_t tolerance) {
  Point corner;
  Rect::HandlePoint(rect, handle, corner);
  SnapQuery q;
  InitSnapQuery(q, corner, tolerance);
  SnapToView(q, view);
  return {q.best, BestAxisPriority(q, SnapAxis::kX), BestAxisPriority(q, SnapAxis::kY)};
}

// One side of the snapped rect; free when neither of its corners snapped.
struct Side {
  int32_t coordinate;
  bool free;
};

// The side follows the corner whose coordinate on the axis snapped
// better, the second on a tie.
Side SideFrom(const SnappedCorner& first, const SnappedCorner& second, SnapAxis axis) {
  const bool onX = axis == SnapAxis::kX;
  const uint16_t firstPriority = onX ? first.priorityX : first.priorityY;
  const uint16_t secondPriority = onX ? second.priorityX : second.priorityY;
  const bool firstBetter = firstPriority < secondPriority;
  const Point& p = firstBetter ? first.point : second.point;
  return {onX ? p.x : p.y, (firstBetter ? firstPriority : secondPriority) == kSnapNothing};
}

// The two sides of one axis.
struct Span {
  Side lo;
  Side hi;
};

int64_t SizeOf(const Span& s) { return int64_t{s.hi.coordinate} - s.lo.coordinate; }
bool HasFreeSide(const Span& s) { return s.lo.free || s.hi.free; }

// Corners snapped past each other must not leave the rect inverted.
void Order(Span& s) {
  if (s.lo.coordinate > s.hi.coordinate) std::swap(s.lo, s.hi);
}

// Moves the free sides so that the span's size becomes target: one free
// side takes the whole change, two share it.
void Resize(Span& s, int64_t target) {
  const int64_t change = target - SizeOf(s);
  if (s.lo.free && s.hi.free) {
    s.lo.coordinate = static_cast<int32_t>(s.lo.coordinate - change / 2);
    s.hi.coordinate = static_cast<int32_t>(s.hi.coordinate + (change - change / 2));
  } else if (s.hi.free) {
    s.hi.coordinate = static_cast<int32_t>(s.hi.coordinate + change);
  } else if (s.lo.free) {
    s.lo.coordinate = static_cast<int32_t>(s.lo.coordinate - change);
  }
}

// Snapped sides stay where they snapped; the smaller axis grows to the
// larger when it has a free side, else the larger one shrinks to it.
void Square(Span& x, Span& y) {
  const bool xSmaller = SizeOf(x) <= SizeOf(y);
  Span& smaller = xSmaller ? x : y;
  Span& larger = xSmaller ? y : x;
  if (HasFreeSide(smaller))
    Resize(smaller, SizeOf(larger));
  else if (HasFreeSide(larger))
    Resize(larger, SizeOf(smaller));
}

}  // namespace

bool IsSnapActive() {
  const bool enabled = CurrentSnapAssistant().snapEnabled != 0;
  const bool shiftHeld = CurrentInputSource().Modifiers().testFlag(Qt::ShiftModifier);
  return enabled != shiftHeld;
}

bool SnapPoint(const Vertex* dragged, Point& point, SnapView& view, int32_t tolerance) {
  SnapQuery q;
  InitSnapQuery(q, point, tolerance);
  q.dragged = dragged;
  SnapToView(q, view);
  if (dragged != nullptr) {
    Matrix storage;
    SnapToNeighbourLine(q, *dragged, PlacementOf(view.EditedGroup(), storage));
  }
  if (q.bestPriority == kSnapNothing) return false;
  point = q.best;
  return true;
}

void SnapPolyline(Path& path, SnapView& view, int32_t tolerance) {
  // The entries change, so a curve index built on them would be stale.
  Path::FreeIndex(path);
  for (uint16_t i = 0; i < path.count; ++i) {
    PathEntry& entry = path.entries[i];
    if (entry.isControl) continue;
    SnapQuery q;
    InitSnapQuery(q, {entry.x, entry.y}, tolerance);
    SnapToOwnPoints(q, path, i, i);
    SnapToView(q, view);
    entry.x = q.best.x;
    entry.y = q.best.y;
  }
}

void SnapRectangle(Rect& rect, SnapView& view, int32_t tolerance) {
  SnappedCorner corners[4];
  for (uint16_t handle = 0; handle < 4; ++handle) {
    corners[handle] = SnapCorner(rect, handle, view, tolerance);
  }
  // Handles 0..3 are (xmin,ymax) (xmax,ymax) (xmax,ymin) (xmin,ymin).
  Span x{SideFrom(corners[0], corners[3], SnapAxis::kX),
         SideFrom(corners[1], corners[2], SnapAxis::kX)};
  Span y{SideFrom(corners[2], corners[3], SnapAxis::kY),
         SideFrom(corners[0], corners[1], SnapAxis::kY)};
  Order(x);
  Order(y);
  const int64_t width = int64_t{rect.xmax} - rect.xmin;
  const int64_t height = int64_t{rect.ymax} - rect.ymin;
  if (std::abs(width - height) < tolerance) Square(x, y);
  rect = {x.lo.coordinate, x.hi.coordinate, y.lo.coordinate, y.hi.coordinate};
}

bool SquareRectangle(Rect& rect, int32_t tolerance) {
  const int64_t width = int64_t{rect.xmax} - rect.xmin;
  const int64_t height = int64_t{rect.ymax} - rect.ymin;
  if (std::abs(width - height) >= tolerance) return false;
  // Division truncates toward zero: a side longer than the mean moves in.
  const int64_t mean = (width + height) / 2;
  const int64_t dx = (mean - width) / 2;
  const int64_t dy = (mean - height) / 2;
  rect = {static_cast<int32_t>(rect.xmin - dx), static_cast<int32_t>(rect.xmax + dx),
          static_cast<int32_t>(rect.ymin - dy), static_cast<int32_t>(rect.ymax + dy)};
  return true;
}

}  // namespace penmoor
