// Matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty with a..d in 16.16 and
// tx, ty in coordinate units. Field order is also the stored order.
#pragma once

#include <cstdint>

#include "model/geometry/fixed.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

struct Matrix {
  int32_t a;
  int32_t b;
  int32_t c;
  int32_t d;
  int32_t tx;
  int32_t ty;

  friend constexpr bool operator==(const Matrix&, const Matrix&) = default;

  static void SetIdentity(Matrix& m);
  static void SetTranslation(int32_t tx, int32_t ty, Matrix& m);
  static void SetScale(int32_t sx, int32_t sy, Matrix& m);
  static void SetRotation(int32_t angle, Matrix& m);
  // Inline: every point drawn goes through these. Sums saturate like the
  // products.
  static void TransformPoint(const Matrix& m, const Point& p, Point& out) {
    out = {SaturateInt32(int64_t{Mul(m.a, p.x)} + Mul(m.c, p.y) + m.tx),
           SaturateInt32(int64_t{Mul(m.d, p.y)} + Mul(m.b, p.x) + m.ty)};
  }
  static void TransformVector(const Matrix& m, const Point& v, Point& out) {
    out = {SaturateInt32(int64_t{Mul(m.a, v.x)} + Mul(m.c, v.y)),
           SaturateInt32(int64_t{Mul(m.d, v.y)} + Mul(m.b, v.x))};
  }
  // Bounds of the four transformed corners; empty stays empty.
  static void TransformRect(const Matrix& m, const Rect& r, Rect& out);
  // A length under the matrix (line widths, tolerances); at least 1 when
  // length > 0.
  static int32_t ScaleLength(const Matrix& m, int32_t length);
  // The matrix that applies first, then second.
  static void Concat(const Matrix& first, const Matrix& second, Matrix& out);
  // The only floating-point operation of the kernel (general matrices).
  // A singular general matrix inverts to the identity.
  static void Invert(const Matrix& m, Matrix& out);
  static bool NearlyEqual(const Matrix& a, const Matrix& b, int32_t tol);
  static bool IsIdentity(const Matrix& m);
  // No rotation, shear or flip to speak of.
  static bool IsUprightScale(const Matrix& m);
  // Independent x and y scales mapping one rect onto the other.
  static void RectToRect(const Rect& from, const Rect& to, Matrix& out);
  // One scale (the smaller of the two), centre onto centre.
  static void RectToRectUniform(const Rect& from, const Rect& to, Matrix& out);
  static void TransformRectToRECT(const Matrix& m, const Rect& r, RECT& out, bool yDown);
  static void TransformRECT(const Matrix& m, const RECT& rc, Rect& out);

 private:
  static constexpr int kFactorFracBits = 16;  // a..d are 16.16
  static int32_t Mul(int32_t u, int32_t v) { return FixMul(u, v, kFactorFracBits); }
};

}  // namespace penmoor
