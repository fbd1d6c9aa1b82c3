// Rect: an axis-aligned box with inclusive bounds, and RECT, the device
// rectangle of the drawing surfaces.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/geometry/point.h"

namespace penmoor {

// Device rectangle: left, top, right, bottom.
struct RECT {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// Field order xmin, xmax, ymin, ymax is also the stored order. The empty
// rect has all four fields kEmpty and is recognised by xmin alone.
struct Rect {
  int32_t xmin;
  int32_t xmax;
  int32_t ymin;
  int32_t ymax;

  static constexpr int32_t kEmpty = INT32_MIN;
  // The largest rect in use (unclipped drawing), in twips.
  static constexpr int32_t kHugeMin = -0x400000;
  static constexpr int32_t kHugeMax = 0x3FFFFF;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  static bool IsEmpty(const Rect& r) { return r.xmin == kEmpty; }

  // Building and growing boxes is inline: curve bounds and renderers'
  // clipping call these for every point they pass.
  static void FromCoords(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rect& out) {
    out = {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
  }
  static void FromPoints(const Point& p, const Point& q, Rect& out) { FromCoords(p.x, p.y, q.x, q.y, out); }
  static void FromPoint(const Point& p, Rect& out) { out = {p.x, p.x, p.y, p.y}; }
  static void SetEmpty(Rect& r);
  static void SetHuge(Rect& r);
  static void Offset(int32_t dx, int32_t dy, Rect& r);
  // Each side moves inward by d; an inverted result becomes empty.
  static void Inset(int32_t d, Rect& r);
  static void Shift(const Rect& r, int16_t shift, Rect& out);
  static void EmptyIfInverted(Rect& r);
  // Handles 0..3 are the corners (xmin,ymax) (xmax,ymax) (xmax,ymin)
  // (xmin,ymin); 4..7 the side midpoints; anything else the centre.
  static void HandlePoint(const Rect& r, uint16_t handle, Point& out);
  static void Union(const Rect& a, const Rect& b, Rect& out) {
    if (IsEmpty(a)) {
      out = b;
    } else if (!IsEmpty(b)) {
      out = {std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax), std::min(a.ymin, b.ymin),
             std::max(a.ymax, b.ymax)};
    } else {
      out = a;
    }
  }
  static void IncludePoint(const Point& p, Rect& r) {
    Rect point;
    FromPoint(p, point);
    Union(r, point, r);
  }
  static void Intersect(const Rect& a, const Rect& b, Rect& out);
  // Touching counts; no emptiness test. Inline, as index scans test
  // every cell they pass.
  static bool Overlaps(const Rect& a, const Rect& b) {
    return !(b.xmax < a.xmin || a.xmax < b.xmin || b.ymax < a.ymin || a.ymax < b.ymin);
  }
  static bool ContainsPoint(const Rect& r, const Point& p);
  static bool NearlyEqual(const Rect& a, const Rect& b, int32_t tol);
  static int32_t DiagonalLength(const Rect& r);
  static void Size(const Rect& r, Point& out);
  static int32_t DistanceToPoint(const Rect& r, const Point& p);
  static int32_t Gap(const Rect& a, const Rect& b);

  static void FromRECT(const RECT& rc, Rect& out);
  // An empty rect gives four zeros. yDown picks top = ymin (true) or
  // top = ymax (false). The full 32-bit fields are kept.
  static void ToRECT(const Rect& r, RECT& out, bool yDown);
};

// The handle of the centre: every number past the eight of the frame.
inline constexpr uint16_t kCentreHandle = 8;

// Maps 0<->2, 1<->3, 4<->6, 5<->7; every other handle to the centre, 8.
uint16_t OppositeHandle(uint16_t handle);

}  // namespace penmoor
