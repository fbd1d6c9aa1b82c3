// What the tools' drags share: following the pointer until the release,
// and the marks and outlines they draw into the view's feedback frames.
#pragma once

#include <cstdint>

#include "editing/view/tablo_view.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/planar/colours.h"
#include "model/planar/styles.h"
#include "render/renderer/renderer.h"

namespace penmoor {

class CPicObj;

// The mark at a snapped point: large when something was in reach.
inline constexpr uint32_t kSnappedMark = HandleFlags::Large | HandleFlags::Hollow | HandleFlags::Circle;
inline constexpr uint32_t kUnsnappedMark = HandleFlags::Hollow | HandleFlags::Circle;
inline constexpr uint32_t SnapMark(bool snapped) { return snapped ? kSnappedMark : kUnsnappedMark; }
// Outlines of dragged rectangles and shapes.
inline constexpr LineStyle kFeedbackOutline{kLineSolid, 0, kBlack, 1, {}, {}};

// Reads the pointer (document twips) while the button is held and tells
// each position that differs from the last one told (at first: from the
// start) by more than minMove on an axis.
class PointerFollower {
 public:
  PointerFollower(CTabloView& view, Point start, int32_t minMove)
      : view_(view), last_(start), minMove_(minMove) {}
  // False once the button is up.
  bool Next(Point& out);
  Point Last() const { return last_; }

 private:
  CTabloView& view_;
  Point last_;
  int32_t minMove_;
};

// The view's drag feedback from construction to destruction, so that a
// drag ended by a failure leaves no frame on the screen.
class FeedbackScope {
 public:
  explicit FeedbackScope(CTabloView& view) : view_(view) { view_.BeginFeedback(); }
  FeedbackScope(const FeedbackScope&) = delete;
  FeedbackScope& operator=(const FeedbackScope&) = delete;
  ~FeedbackScope() { view_.EndFeedback(); }

 private:
  CTabloView& view_;
};

// Draws the selected children of the edited group, and extra when given
// (a shape outside the page), under m into the open feedback frame.
void DrawSelectionFeedback(CTabloView& view, const Matrix& m, const CPicObj* extra);

// The rulers mark the extent of the dragged selection: its bounds
// (twips) under m.
void MarkDraggedBounds(CTabloView& view, const Rect& bounds, const Matrix& m);

// m about the fixed point: translated by -fixed, m, translated back.
Matrix AboutPoint(const Matrix& m, Point fixed);

}  // namespace penmoor
