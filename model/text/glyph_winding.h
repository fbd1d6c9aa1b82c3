// WindingCounter: the non-zero winding number of a point against the
// closed contours of a glyph, summed curve by curve from the crossings of
// a horizontal ray toward +x. A crossing counts -1 where its piece runs
// downward and +1 where it runs upward.
//
// A quadratic may turn back in y: a curve from (0,0) over a control at
// (100,-100) to (200,0) rises and falls, and a ray below its crest meets
// it twice, once each way. Signing both crossings by the curve's ends
// would count 2 for a point outside beside the bump (and could cancel
// the real crossings of a point inside), so every curve is first split
// at its y extremum into pieces that run one way.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"

namespace penmoor {

class WindingCounter {
 public:
  void Reset(const Point& p) {
    point_ = p;
    winding_ = 0;
  }
  void Add(const Curve& c);
  int32_t Winding() const { return winding_; }
  bool Inside() const { return winding_ != 0; }

 private:
  void AddMonotonic(const Curve& piece);

  Point point_{0, 0};
  int32_t winding_ = 0;
};

}  // namespace penmoor
