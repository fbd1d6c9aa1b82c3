// The drag of a transform handle: scaling, rotating or slanting the
// selection about a fixed point, shown as drag feedback and done as one
// transform of the selection at the release. Points are document twips.
#pragma once

#include "editing/view/handle_tracker.h"
#include "model/geometry/point.h"

namespace penmoor {

class CTabloView;

// fixed stays where it is; handle is the point of the handle pressed at
// press. Runs inside the caller's change of the page.
void TransformTracker(CTabloView& view, Point fixed, Point press, Point handle, TrackerMode kind);

// The tracker the view runs for its handles, installed while it lives.
class HandleTransformTracker final : public TransformHandleTracker {
 public:
  HandleTransformTracker();
  ~HandleTransformTracker();
  HandleTransformTracker(const HandleTransformTracker&) = delete;
  HandleTransformTracker& operator=(const HandleTransformTracker&) = delete;

  void Track(CTabloView& view, const HandleDrag& drag) override {
    TransformTracker(view, drag.fixed, drag.press, drag.grabbed, drag.mode);
  }
};

}  // namespace penmoor
