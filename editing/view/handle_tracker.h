// The drag of a transform handle. The view finds the handle under the
// press and what the drag does; the Arrow tool owns the scale-and-rotate
// drag itself and installs it here. Without one, a handle press does
// nothing.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"

namespace penmoor {

class CTabloView;

// What a handle drag does.
enum TrackerMode : int32_t {
  kTrackRotate = 2,
  kTrackScale = 17,            // both axes
  kTrackSlantVertically = 19,
  kTrackScaleHorizontally = 33,
  kTrackSlantHorizontally = 35,
  kTrackScaleVertically = 49,
};

// Document twips.
struct HandleDrag {
  Point fixed;    // stays where it is
  Point press;    // where the button went down
  Point grabbed;  // the handle pressed
  TrackerMode mode;
};

class TransformHandleTracker {
 public:
  // Runs inside the view's open change of the page, with the selected
  // drawing parts already floating; a throw aborts the change.
  virtual void Track(CTabloView& view, const HandleDrag& drag) = 0;

 protected:
  ~TransformHandleTracker() = default;
};

// Null uninstalls.
void SetTransformHandleTracker(TransformHandleTracker* tracker);
TransformHandleTracker* GetTransformHandleTracker();

}  // namespace penmoor
