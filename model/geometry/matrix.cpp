// Matrix operations. Each one computes into locals before writing its
// out-parameter, so out may be one of the inputs.
#include "model/geometry/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/geometry/fixed.h"
#include "model/geometry/trig.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// 1/sqrt(2) in 16.16: ScaleLength measures a length along the diagonal,
// whose transformed length is sqrt(2) times too long.
constexpr int32_t kInverseSqrt2 = 46341;

// Shear factors up to this (16/65536, a turn of about 0.014 degrees) are
// too small to show and still count as an upright scale.
constexpr int32_t kUprightShearTolerance = 16;

// RectToRect treats thinner rects as this wide, so a zero-size rect still
// gives a finite scale.
constexpr int32_t kMinMappedExtent = 16;

// Sums of products saturate like the products themselves.
int32_t Sum(int64_t a, int64_t b, int64_t c = 0) { return SaturateInt32(a + b + c); }
int32_t Difference(int64_t a, int64_t b) { return SaturateInt32(a - b); }

int32_t Negate(int32_t v) { return SaturateInt32(-static_cast<int64_t>(v)); }

// A real factor to 16.16, truncated toward zero, saturating like FixDiv.
int32_t TruncateToFixed(double v) {
  const double scaled = std::trunc(v * kFixedOne);
  if (scaled >= static_cast<double>(kFixedMax)) return kFixedMax;
  if (scaled <= static_cast<double>(kFixedMin)) return kFixedMin;
  return static_cast<int32_t>(scaled);
}

bool IsScaleOnly(const Matrix& m) { return m.b == 0 && m.c == 0; }

int32_t MappedExtent(int32_t lo, int32_t hi) {
  return SaturateInt32(std::max<int64_t>(static_cast<int64_t>(hi) - lo, kMinMappedExtent));
}

int32_t Centre(int32_t lo, int32_t hi) {
  return static_cast<int32_t>((static_cast<int64_t>(lo) + hi) >> 1);
}

struct RectScales {
  int32_t x;
  int32_t y;
};

RectScales ScalesBetween(const Rect& from, const Rect& to) {
  return {FixDiv(MappedExtent(to.xmin, to.xmax), MappedExtent(from.xmin, from.xmax),
                 kFixedFracBits),
          FixDiv(MappedExtent(to.ymin, to.ymax), MappedExtent(from.ymin, from.ymax),
                 kFixedFracBits)};
}

bool Within(int32_t u, int32_t v, int32_t tol) {
  return std::abs(static_cast<int64_t>(u) - v) <= tol;
}

}  // namespace

void Matrix::SetIdentity(Matrix& m) { m = {kFixedOne, 0, 0, kFixedOne, 0, 0}; }

void Matrix::SetTranslation(int32_t tx, int32_t ty, Matrix& m) {
  m = {kFixedOne, 0, 0, kFixedOne, tx, ty};
}

void Matrix::SetScale(int32_t sx, int32_t sy, Matrix& m) { m = {sx, 0, 0, sy, 0, 0}; }

void Matrix::SetRotation(int32_t angle, Matrix& m) {
  const int32_t cos = FixCos(angle, kAngleFracBits, kFixedFracBits);
  const int32_t sin = FixSin(angle, kAngleFracBits, kFixedFracBits);
  m = {cos, sin, -sin, cos, 0, 0};
}

void Matrix::TransformRect(const Matrix& m, const Rect& r, Rect& out) {
  if (Rect::IsEmpty(r)) {
    Rect::SetEmpty(out);
    return;
  }
  Rect bounds;
  Rect::SetEmpty(bounds);
  for (uint16_t corner = 0; corner < 4; ++corner) {
    Point p;
    Rect::HandlePoint(r, corner, p);
    TransformPoint(m, p, p);
    Rect::IncludePoint(p, bounds);
  }
  out = bounds;
}

int32_t Matrix::ScaleLength(const Matrix& m, int32_t length) {
  Point diagonal;
  TransformVector(m, {length, length}, diagonal);
  const int32_t scaled = Mul(kInverseSqrt2, Point::Length(diagonal));
  return length > 0 ? std::max(scaled, 1) : scaled;
}

void Matrix::Concat(const Matrix& f, const Matrix& s, Matrix& out) {
  // With no shear on either side the cross terms vanish, which gives the
  // scale-only product exactly.
  out = {Sum(Mul(f.a, s.a), Mul(f.b, s.c)),
         Sum(Mul(f.a, s.b), Mul(f.b, s.d)),
         Sum(Mul(f.c, s.a), Mul(f.d, s.c)),
         Sum(Mul(f.c, s.b), Mul(f.d, s.d)),
         Sum(Mul(f.tx, s.a), Mul(f.ty, s.c), s.tx),
         Sum(Mul(f.tx, s.b), Mul(f.ty, s.d), s.ty)};
}

void Matrix::Invert(const Matrix& m, Matrix& out) {
  Matrix inverse;
  if (IsScaleOnly(m)) {
    // A zero scale inverts to a saturated one.
    inverse.a = FixDiv(kFixedOne, m.a, kFixedFracBits);
    inverse.d = FixDiv(kFixedOne, m.d, kFixedFracBits);
    inverse.b = inverse.c = 0;
    inverse.tx = Negate(Mul(inverse.a, m.tx));
    inverse.ty = Negate(Mul(inverse.d, m.ty));
    out = inverse;
    return;
  }
  const double a = static_cast<double>(m.a) / kFixedOne;
  const double b = static_cast<double>(m.b) / kFixedOne;
  const double c = static_cast<double>(m.c) / kFixedOne;
  const double d = static_cast<double>(m.d) / kFixedOne;
  const double det = d * a - c * b;
  if (det == 0) {
    SetIdentity(out);
    return;
  }
  inverse = {TruncateToFixed(d / det), TruncateToFixed(-b / det), TruncateToFixed(-c / det),
             TruncateToFixed(a / det), 0, 0};
  Point shift;
  TransformVector(inverse, {m.tx, m.ty}, shift);
  inverse.tx = Negate(shift.x);
  inverse.ty = Negate(shift.y);
  out = inverse;
}

bool Matrix::NearlyEqual(const Matrix& a, const Matrix& b, int32_t tol) {
  return Within(a.a, b.a, tol) && Within(a.b, b.b, tol) && Within(a.c, b.c, tol) &&
         Within(a.d, b.d, tol) && Within(a.tx, b.tx, tol) && Within(a.ty, b.ty, tol);
}

bool Matrix::IsIdentity(const Matrix& m) {
  Matrix identity;
  SetIdentity(identity);
  return m == identity;
}

bool Matrix::IsUprightScale(const Matrix& m) {
  return Within(m.b, 0, kUprightShearTolerance) && Within(m.c, 0, kUprightShearTolerance) &&
         m.a > 0 && m.d > 0;
}

void Matrix::RectToRect(const Rect& from, const Rect& to, Matrix& out) {
  const RectScales scale = ScalesBetween(from, to);
  out = {scale.x, 0, 0, scale.y, Difference(to.xmin, Mul(from.xmin, scale.x)),
         Difference(to.ymin, Mul(from.ymin, scale.y))};
}

void Matrix::RectToRectUniform(const Rect& from, const Rect& to, Matrix& out) {
  const RectScales scales = ScalesBetween(from, to);
  const int32_t scale = std::min(scales.x, scales.y);
  out = {scale, 0, 0, scale,
         Difference(Centre(to.xmin, to.xmax), Mul(Centre(from.xmin, from.xmax), scale)),
         Difference(Centre(to.ymin, to.ymax), Mul(Centre(from.ymin, from.ymax), scale))};
}

void Matrix::TransformRectToRECT(const Matrix& m, const Rect& r, RECT& out, bool yDown) {
  Rect transformed;
  TransformRect(m, r, transformed);
  Rect::ToRECT(transformed, out, yDown);
}

void Matrix::TransformRECT(const Matrix& m, const RECT& rc, Rect& out) {
  Rect r;
  Rect::FromRECT(rc, r);
  TransformRect(m, r, out);
}

}  // namespace penmoor
