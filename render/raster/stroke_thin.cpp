// Thin strokes (1 to 3 target units): two copies of the centre line,
// displaced across it along x (steep) or y (shallow) so that the spans
// between them cover the line's width in whole units.
#include <cstdlib>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// Curves flatter than this are stroked as they are.
constexpr int32_t kThinFlatness = 2;
// Halving a curve this often leaves pieces far below a unit.
constexpr int kMaxThinSplits = 10;

bool IsSteep(const Point& from, const Point& to) { return std::abs(to.y - from.y) > std::abs(to.x - from.x); }

// Offsets of the left and right copies for a chord from -> to. Travelling
// toward +y has +x on the left (y grows downward), toward +x has -y.
void ThinOffsets(const Point& from, const Point& to, int32_t width, Point& left, Point& right) {
  const bool steep = IsSteep(from, to);
  const bool leftIsPlus = steep ? to.y > from.y : to.x < from.x;
  int32_t toLeft, toRight;  // along the axis, toward the left / right side
  switch (width) {
    case 1:
      toLeft = leftIsPlus ? 1 : 0;
      toRight = leftIsPlus ? 0 : 1;
      break;
    case 2:
      toLeft = toRight = 1;
      break;
    default:
      toLeft = 1;
      toRight = 2;
      break;
  }
  // Signed along the axis: the left side is + when leftIsPlus.
  const int32_t l = leftIsPlus ? toLeft : -toLeft;
  const int32_t r = leftIsPlus ? -toRight : toRight;
  left = steep ? Point{l, 0} : Point{0, l};
  right = steep ? Point{r, 0} : Point{0, r};
}

bool Monotonic(int32_t a, int32_t b, int32_t c) { return (a <= b && b <= c) || (a >= b && b >= c); }

bool NeedsHalving(const Curve& c) {
  if (c.isLine || Curve::Flatness(c) <= kThinFlatness) return false;
  const bool monotonic = Monotonic(c.start.x, c.control.x, c.end.x) && Monotonic(c.start.y, c.control.y, c.end.y);
  return !monotonic || IsSteep(c.start, c.control) != IsSteep(c.control, c.end);
}

Curve Offset(const Curve& c, const Point& d) { return {c.start + d, c.control + d, c.end + d, c.isLine}; }

}  // namespace

void AddThinSegment(ScanState& s, const Curve& c) {
  if (NeedsHalving(c) && s.splitDepth < kMaxThinSplits) {
    StrokeHalves(s, c, AddThinSegment);
    return;
  }
  Point left, right;
  ThinOffsets(c.start, c.end, s.strokeWidth, left, right);
  Curve leftCopy = Offset(c, left);
  Curve::Reverse(leftCopy, leftCopy);
  AddCurveEdge(s, leftCopy);
  AddCurveEdge(s, Offset(c, right));
  RecordSegmentEnds(s, {c.start + left, c.start, c.start + right}, {c.end + left, c.end, c.end + right});
}

}  // namespace penmoor
