// ClassificationTally: the verdict on a figure from the verdicts on its
// parts. Any crossing part, or inside and outside parts together, make
// the figure cross; else it is inside when some part was.
#pragma once

#include "model/geometry/path.h"

namespace penmoor {

class ClassificationTally {
 public:
  // True once the figure is known to cross.
  bool Note(Classification part) {
    crossing_ = crossing_ || part == kCrossing;
    inside_ = inside_ || part == kInside;
    outside_ = outside_ || part == kOutside;
    return Crossing();
  }
  bool Crossing() const { return crossing_ || (inside_ && outside_); }
  bool AnyInside() const { return inside_; }
  bool AnyOutside() const { return outside_; }
  bool Empty() const { return !crossing_ && !inside_ && !outside_; }
  // Crossing, inside, or outside (also when nothing was noted).
  Classification Result() const { return Crossing() ? kCrossing : inside_ ? kInside : kOutside; }

 private:
  bool crossing_ = false;
  bool inside_ = false;
  bool outside_ = false;
};

}  // namespace penmoor
