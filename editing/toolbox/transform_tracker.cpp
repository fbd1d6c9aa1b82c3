#include "editing/toolbox/transform_tracker.h"

#include <algorithm>
#include <cstdlib>

#include "editing/toolbox/drag_feedback.h"
#include "editing/toolbox/view_snap_target.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_entry.h"
#include "editing/tools/snap_sources.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

constexpr int32_t kMinMoveTwips = 1;
// A scaled axis keeps at least this many 1/100 inch (or its own size).
constexpr int32_t kMinSizeHundredths = 4;
// A handle this close to the fixed point on an axis does not scale it.
constexpr int32_t kNoScaleTwips = 4;
// Rotations stop at multiples of 15 degrees within this arc.
constexpr int32_t kRotateStep = 15 * kDegree;
constexpr int32_t kRotateSnapHundredths = 10;
// 16.16 degrees to 16.16 radians: pi / 180 in 16.16.
constexpr int64_t kRadiansPerDegree = 1144;
// A slant stays short of 45 degrees.
constexpr int32_t kMaxSlant = 0xFB00;

bool IsScale(TrackerMode kind) { return (kind & 0xF) == 1; }
bool IsRotate(TrackerMode kind) { return (kind & 0xF) == 2; }

// What one handle drag works with.
struct TransformDrag {
  Point fixed;
  Point handle;
  TrackerMode kind;
  Rect selection;
  int32_t unit;   // twips per 1/100 inch of screen
  int32_t reach;  // snapping reach, 0 for none
};

// The factor of one axis: the new distance from the fixed point over the
// handle's, never below the least size, negative past the fixed point.
int32_t AxisFactor(int32_t handle, int32_t fixed, int32_t pointer, int32_t minSize) {
  const int64_t a = int64_t{handle} - fixed;
  if (std::llabs(a) < kNoScaleTwips) return kFixedOne;
  int64_t d = int64_t{pointer} - fixed;
  const int64_t least = std::min<int64_t>(minSize, std::llabs(a));
  if (std::llabs(d) < least) d = (d < 0 || (d == 0 && a < 0)) ? -least : least;
  return FixDiv(SaturateInt32(d), static_cast<int32_t>(a), kFixedFracBits);
}

int32_t WithSignOf(int32_t magnitude, int32_t sign) { return sign < 0 ? -magnitude : magnitude; }

Matrix ScaleMatrix(const TransformDrag& drag, Point pointer) {
  const int32_t minSize = kMinSizeHundredths * drag.unit;
  int32_t fx = AxisFactor(drag.handle.x, drag.fixed.x, pointer.x, minSize);
  int32_t fy = AxisFactor(drag.handle.y, drag.fixed.y, pointer.y, minSize);
  if (drag.kind == kTrackScale) {
    const int32_t smaller = std::min(std::abs(fx), std::abs(fy));
    fx = WithSignOf(smaller, fx);
    fy = WithSignOf(smaller, fy);
  } else if (drag.kind == kTrackScaleHorizontally) {
    fy = kFixedOne;
  } else {
    fx = kFixedOne;
  }
  Matrix m;
  Matrix::SetScale(fx, fy, m);
  return m;
}

// An angle brought into -180..180 degrees.
int32_t Normalised(int32_t angle) {
  while (angle > 180 * kDegree) angle -= 360 * kDegree;
  while (angle <= -180 * kDegree) angle += 360 * kDegree;
  return angle;
}

// Draws the direction marks when snapping is active.
Matrix RotateMatrix(const TransformDrag& drag, Point pointer, CGdiRenderer* renderer) {
  const int32_t from = Point::AngleFrom(drag.handle, &drag.fixed);
  int32_t angle = Normalised(Point::AngleFrom(pointer, &drag.fixed) - from);
  if (IsSnapActive()) {
    const int32_t radius = Point::Distance(pointer, drag.fixed);
    const int32_t nearest = RoundToMultiple(angle, kRotateStep);
    const int64_t arc = (int64_t{radius} * std::llabs(int64_t{angle} - nearest) * kRadiansPerDegree) >> 32;
    const bool snapped = arc < int64_t{kRotateSnapHundredths} * drag.unit;
    if (snapped) angle = nearest;
    if (renderer != nullptr) {
      Point direction;
      Point::FromPolar(radius, from + angle, &drag.fixed, direction);
      renderer->DrawHandle(direction, SnapMark(snapped));
      renderer->DrawHandle(drag.fixed, kUnsnappedMark);
    }
  }
  Matrix m;
  Matrix::SetRotation(angle, m);
  return m;
}

Matrix SlantMatrix(const TransformDrag& drag, Point pointer) {
  const Point& h = drag.handle;
  const Point& f = drag.fixed;
  int32_t sy = 0;
  int32_t sx = 0;
  if (drag.kind == kTrackSlantVertically) {
    sy = std::clamp(FixDiv(pointer.y - h.y, h.x - f.x, kFixedFracBits), -kMaxSlant, kMaxSlant);
  } else {
    sx = std::clamp(FixDiv(pointer.x - h.x, h.y - f.y, kFixedFracBits), -kMaxSlant, kMaxSlant);
  }
  return {kFixedOne, sy, sx, kFixedOne, 0, 0};
}

// The pointer snapped to the drawing; a one-axis scale also snaps to the
// size that makes the selection square.
Point SnapScalePointer(CTabloView& view, const TransformDrag& drag, Point pointer, CGdiRenderer* renderer) {
  SnapQuery q;
  InitSnapQuery(q, pointer, drag.reach);
  q.skipSelected = 1;
  ViewSnapTarget target(view);
  SnapToView(q, target);
  const int32_t w = drag.selection.xmax - drag.selection.xmin;
  const int32_t h = drag.selection.ymax - drag.selection.ymin;
  if (drag.kind == kTrackScaleHorizontally) {
    const int32_t x = drag.handle.x >= drag.fixed.x ? drag.fixed.x + h : drag.fixed.x - h;
    if (AlignAxis(q, SnapAxis::kX, kSnapVertex, AxisDistance(x, pointer.x), x, drag.reach)) {
      OfferSnapPoint(q, kSnapAlignmentPoint, q.alignment);
    }
  } else if (drag.kind == kTrackScaleVertically) {
    const int32_t y = drag.handle.y >= drag.fixed.y ? drag.fixed.y + w : drag.fixed.y - w;
    if (AlignAxis(q, SnapAxis::kY, kSnapVertex, AxisDistance(y, pointer.y), y, drag.reach)) {
      OfferSnapPoint(q, kSnapAlignmentPoint, q.alignment);
    }
  }
  if (renderer != nullptr) renderer->DrawHandle(q.best, SnapMark(q.bestPriority != kSnapNothing));
  return q.best;
}

// One frame with the pointer (grab offset added) at p; returns the
// transform it shows.
Matrix DrawTransformFrame(CTabloView& view, const TransformDrag& drag, Point p) {
  view.BeginFeedbackFrame();
  CGdiRenderer* renderer = view.GetFeedbackRenderer();
  if (drag.reach > 0 && IsSnapActive()) p = SnapScalePointer(view, drag, p, renderer);
  const Matrix m = IsScale(drag.kind)    ? ScaleMatrix(drag, p)
                   : IsRotate(drag.kind) ? RotateMatrix(drag, p, renderer)
                                         : SlantMatrix(drag, p);
  const Matrix placed = AboutPoint(m, drag.fixed);
  DrawSelectionFeedback(view, placed, nullptr);
  view.EndFeedbackFrame();
  MarkDraggedBounds(view, drag.selection, placed);
  return placed;
}

// A corner scale of a selection thinner than a unit scales its other
// axis only.
TrackerMode EffectiveKind(TrackerMode kind, const Rect& selection, int32_t unit) {
  if (kind != kTrackScale) return kind;
  if (selection.xmax - selection.xmin < unit) return kTrackScaleVertically;
  if (selection.ymax - selection.ymin < unit) return kTrackScaleHorizontally;
  return kind;
}

}  // namespace

void TransformTracker(CTabloView& view, Point fixed, Point press, Point handle, TrackerMode kind) {
  TransformDrag drag{fixed, handle, kind, {}, view.UnitsPerHundredth(), 0};
  view.GetSelectionBounds(drag.selection);
  if (Rect::IsEmpty(drag.selection)) return;
  drag.kind = EffectiveKind(kind, drag.selection, drag.unit);
  if (IsScale(drag.kind)) drag.reach = CurrentSnapAssistant().connectReach * drag.unit;
  const Point offset = handle - press;

  Matrix last;
  Matrix::SetIdentity(last);
  PointerFollower pointer(view, press, kMinMoveTwips);
  view.BeginFeedback();
  for (Point mouse; pointer.Next(mouse);) last = DrawTransformFrame(view, drag, mouse + offset);
  view.EndFeedback();
  if (!Matrix::IsIdentity(last)) view.TransformSelection(last, false);
}

HandleTransformTracker::HandleTransformTracker() { SetTransformHandleTracker(this); }

HandleTransformTracker::~HandleTransformTracker() {
  if (GetTransformHandleTracker() == this) SetTransformHandleTracker(nullptr);
}

}  // namespace penmoor
