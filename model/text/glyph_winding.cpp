#include "model/text/glyph_winding.h"

#include <algorithm>

#include "model/geometry/units.h"

namespace penmoor {
namespace {

// The parameter (16.16) where the curve turns in y, or 0 when it runs
// one way over its whole length.
int32_t TurningParam(const Curve& c) {
  if (c.isLine) return 0;
  const int64_t toControl = static_cast<int64_t>(c.start.y) - c.control.y;
  const int64_t bend = toControl + (static_cast<int64_t>(c.end.y) - c.control.y);
  if (bend == 0) return 0;
  const int64_t t = toControl * kFixedOne / bend;
  return t > 0 && t < kFixedOne ? static_cast<int32_t>(t) : 0;
}

// Rounding the split point can leave a control a unit beyond its piece's
// end; held between the ends, the piece runs one way.
void HoldControlBetweenEnds(Curve& c) {
  c.control.y = std::clamp(c.control.y, std::min(c.start.y, c.end.y), std::max(c.start.y, c.end.y));
}

}  // namespace

void WindingCounter::Add(const Curve& c) {
  const int32_t t = TurningParam(c);
  if (t == 0) return AddMonotonic(c);
  Curve first, second;
  Curve::SplitAt(c, t, first, second);
  HoldControlBetweenEnds(first);
  HoldControlBetweenEnds(second);
  AddMonotonic(first);
  AddMonotonic(second);
}

void WindingCounter::AddMonotonic(const Curve& piece) {
  const int32_t crossings = Curve::CountCrossings(piece, point_, 0);
  winding_ += piece.start.y < piece.end.y ? -crossings : crossings;
}

}  // namespace penmoor
