// Rect operations. The empty rect passes through: operations on it give
// an empty or a neutral result rather than garbage bounds.
#include "model/geometry/rect.h"

#include <algorithm>

namespace penmoor {

namespace {

int32_t Midpoint(int32_t lo, int32_t hi) {
  return static_cast<int32_t>((static_cast<int64_t>(lo) + hi) >> 1);
}

bool WithinTolerance(int32_t u, int32_t v, int32_t tol) {
  const int64_t d = static_cast<int64_t>(u) - v;
  return d <= tol && -d <= tol;
}

// Distance between [aMin, aMax] and [bMin, bMax] on one axis; 0 when they overlap.
int32_t AxisGap(int32_t aMin, int32_t aMax, int32_t bMin, int32_t bMax) {
  if (bMax < aMin) return aMin - bMax;
  if (bMin > aMax) return bMin - aMax;
  return 0;
}

}  // namespace

void Rect::SetEmpty(Rect& r) { r = {kEmpty, kEmpty, kEmpty, kEmpty}; }

void Rect::SetHuge(Rect& r) { r = {kHugeMin, kHugeMax, kHugeMin, kHugeMax}; }

void Rect::Offset(int32_t dx, int32_t dy, Rect& r) {
  if (IsEmpty(r)) return;
  r = {r.xmin + dx, r.xmax + dx, r.ymin + dy, r.ymax + dy};
}

void Rect::Inset(int32_t d, Rect& r) {
  if (IsEmpty(r)) return;
  // Sides at the ends of the range (a stored shape placed far out) stay
  // there instead of wrapping; kEmpty itself is never produced.
  const auto side = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, int64_t{kEmpty} + 1, INT32_MAX));
  };
  r = {side(int64_t{r.xmin} + d), side(int64_t{r.xmax} - d), side(int64_t{r.ymin} + d),
       side(int64_t{r.ymax} - d)};
  EmptyIfInverted(r);
}

void Rect::Shift(const Rect& r, int16_t shift, Rect& out) {
  if (IsEmpty(r)) {
    out = r;
    return;
  }
  Point lo{r.xmin, r.ymin};
  Point hi{r.xmax, r.ymax};
  Point::Shift(lo, shift, lo);
  Point::Shift(hi, shift, hi);
  out = {lo.x, hi.x, lo.y, hi.y};
}

void Rect::EmptyIfInverted(Rect& r) {
  if (r.xmax < r.xmin || r.ymax < r.ymin) SetEmpty(r);
}

void Rect::HandlePoint(const Rect& r, uint16_t handle, Point& out) {
  const int32_t midX = Midpoint(r.xmin, r.xmax);
  const int32_t midY = Midpoint(r.ymin, r.ymax);
  switch (handle) {
    case 0: out = {r.xmin, r.ymax}; break;
    case 1: out = {r.xmax, r.ymax}; break;
    case 2: out = {r.xmax, r.ymin}; break;
    case 3: out = {r.xmin, r.ymin}; break;
    case 4: out = {midX, r.ymax}; break;
    case 5: out = {r.xmax, midY}; break;
    case 6: out = {midX, r.ymin}; break;
    case 7: out = {r.xmin, midY}; break;
    default: out = {midX, midY}; break;
  }
}

uint16_t OppositeHandle(uint16_t handle) {
  // Handles 0..7 pair up with the one two places round the frame.
  return handle < kCentreHandle ? handle ^ 2 : kCentreHandle;
}

void Rect::Intersect(const Rect& a, const Rect& b, Rect& out) {
  if (IsEmpty(a) || IsEmpty(b)) {
    SetEmpty(out);
    return;
  }
  out = {std::max(a.xmin, b.xmin), std::min(a.xmax, b.xmax), std::max(a.ymin, b.ymin),
         std::min(a.ymax, b.ymax)};
  EmptyIfInverted(out);
}

bool Rect::ContainsPoint(const Rect& r, const Point& p) {
  return r.xmin <= p.x && p.x <= r.xmax && r.ymin <= p.y && p.y <= r.ymax;
}

bool Rect::NearlyEqual(const Rect& a, const Rect& b, int32_t tol) {
  if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) && IsEmpty(b);
  return WithinTolerance(a.xmin, b.xmin, tol) && WithinTolerance(a.xmax, b.xmax, tol) &&
         WithinTolerance(a.ymin, b.ymin, tol) && WithinTolerance(a.ymax, b.ymax, tol);
}

int32_t Rect::DiagonalLength(const Rect& r) {
  Point size;
  Size(r, size);
  return Point::Length(size);
}

void Rect::Size(const Rect& r, Point& out) { out = {r.xmax - r.xmin, r.ymax - r.ymin}; }

int32_t Rect::DistanceToPoint(const Rect& r, const Point& p) {
  if (ContainsPoint(r, p)) return 0;
  const Point clamped{std::clamp(p.x, r.xmin, r.xmax), std::clamp(p.y, r.ymin, r.ymax)};
  return Point::Distance(p, clamped);
}

int32_t Rect::Gap(const Rect& a, const Rect& b) {
  return Point::Length({AxisGap(a.xmin, a.xmax, b.xmin, b.xmax),
                        AxisGap(a.ymin, a.ymax, b.ymin, b.ymax)});
}

void Rect::FromRECT(const RECT& rc, Rect& out) {
  FromCoords(rc.left, rc.top, rc.right, rc.bottom, out);
}

void Rect::ToRECT(const Rect& r, RECT& out, bool yDown) {
  // Device coordinates keep all 32 bits: cutting them to 16 would fold a
  // far edge (40000 becomes -25536) back across the surface.
  if (IsEmpty(r)) {
    out = {0, 0, 0, 0};
    return;
  }
  out = yDown ? RECT{r.xmin, r.ymin, r.xmax, r.ymax} : RECT{r.xmin, r.ymax, r.xmax, r.ymin};
}

}  // namespace penmoor
