// SpanRegion::StampSegment: the footprint swept along a segment, one span
// per row. The footprint is stamped at each row step j = 0..dy of the
// segment, its centre at P.x + dx * j / dy exactly; a row's span runs
// between the outermost ends the stamps give it, rounded.
//
//   Row r meets footprint row k of the stamp at step j = t - k (t = r -
//   rowStart), so its left end is
//     min over k of  P.x + left[k] + dx * (t - k) / dy
//   over the k with 0 <= t - k <= dy; times dy that is
//     P.x * dy + dx * t  +  min over k of (left[k] * dy - dx * k).
//   Between the two end footprints every k qualifies: the minimum is the
//   same for all those rows.
//
// A segment reaching beyond the region (a pointer dragged far off the
// window) is first cut to the centres whose footprint can touch the
// region, which keeps every product below within 64 bits and visits only
// the rows that matter.
#include <algorithm>
#include <cmath>
#include <utility>

#include "editing/tools/brush_shape.h"
#include "editing/tools/span_region.h"
#include "model/geometry/fixed.h"
#include "model/geometry/rect.h"

namespace penmoor {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// num / den to the nearest integer, halves up (den > 0).
int32_t RoundRatio(int64_t num, int64_t den) { return SaturateInt32(FloorDiv(2 * num + den, 2 * den)); }

// The part of p-q inside box (Liang-Barsky); false when it misses. The
// cut ends are rounded: they lie where the footprint just reaches the
// region's outermost rows or columns, beyond the window. In doubles,
// since the products of int32 differences need more than 64 bits.
bool ClipSegment(const Rect& box, Point& p, Point& q) {
  if (Rect::ContainsPoint(box, p) && Rect::ContainsPoint(box, q)) return true;
  const double dx = double{1} * q.x - p.x;
  const double dy = double{1} * q.y - p.y;
  double t0 = 0;
  double t1 = 1;
  // Keeps the t with den * t <= num.
  auto keep = [&](double den, double num) {
    if (den == 0) return num >= 0;
    const double t = num / den;
    if (den < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return t0 <= t1;
  };
  if (!keep(-dx, double{1} * p.x - box.xmin) || !keep(dx, double{1} * box.xmax - p.x) ||
      !keep(-dy, double{1} * p.y - box.ymin) || !keep(dy, double{1} * box.ymax - p.y)) {
    return false;
  }
  const Point start = p;
  auto at = [&](double t) {
    return Point{static_cast<int32_t>(std::lround(start.x + t * dx)),
                 static_cast<int32_t>(std::lround(start.y + t * dy))};
  };
  p = at(t0);
  q = at(t1);
  return true;
}

// The outermost of left[k] * dy - dx * k and right[k] * dy - dx * k over
// footprint rows kFirst..kLast (indices from the footprint's first row).
struct RowEnds {
  int64_t lo;
  int64_t hi;
};

RowEnds OutermostEnds(const BrushFootprint& fp, int64_t dx, int64_t dy, int64_t kFirst,
                      int64_t kLast) {
  RowEnds ends{INT64_MAX, INT64_MIN};
  for (int64_t k = kFirst; k <= kLast; ++k) {
    const auto row = static_cast<int32_t>(fp.firstRow + k);
    ends.lo = std::min(ends.lo, fp.Left(row) * dy - dx * k);
    ends.hi = std::max(ends.hi, fp.Right(row) * dy - dx * k);
  }
  return ends;
}

}  // namespace

int SpanRegion::StampSegment(const BrushFootprint& footprint, Point p, Point q) {
  if (footprint.IsEmpty() || lastRow < firstRow) return 0;
  int32_t leftmost, rightmost;
  footprint.GetExtent(leftmost, rightmost);
  const Rect reach{firstColumn - rightmost, lastColumn - leftmost, firstRow - footprint.lastRow,
                   lastRow - footprint.firstRow};
  if (!ClipSegment(reach, p, q)) return 0;

  int result = 0;
  auto add = [&](int32_t row, int32_t x0, int32_t x1) {
    if (AddSpan(row, x0, x1) != 0) result = -1;
  };
  if (p.y > q.y) std::swap(p, q);
  if (p.y == q.y && p.x > q.x) std::swap(p, q);
  const int32_t rowStart = p.y + footprint.firstRow;
  const int32_t first = std::max<int32_t>(rowStart, firstRow);
  const int32_t last = std::min<int32_t>(q.y + footprint.lastRow, lastRow);

  if (p.y == q.y) {
    for (int32_t r = first; r <= last; ++r) {
      add(r, p.x + footprint.Left(r - p.y), q.x + footprint.Right(r - p.y));
    }
    return result;
  }

  const int64_t dx = int64_t{q.x} - p.x;
  const int64_t dy = int64_t{q.y} - p.y;
  const int64_t kMax = footprint.lastRow - footprint.firstRow;
  const RowEnds all = OutermostEnds(footprint, dx, dy, 0, kMax);
  for (int32_t r = first; r <= last; ++r) {
    const int64_t t = r - rowStart;
    const int64_t kFirst = std::max<int64_t>(0, t - dy);
    const int64_t kLast = std::min(kMax, t);
    const RowEnds ends =
        kFirst == 0 && kLast == kMax ? all : OutermostEnds(footprint, dx, dy, kFirst, kLast);
    const int64_t centre = p.x * dy + dx * t;
    add(r, RoundRatio(centre + ends.lo, dy), RoundRatio(centre + ends.hi, dy));
  }
  return result;
}

}  // namespace penmoor
