// Affine: a Matrix in doubles, for chaining the several mappings between
// image pixels, frames and targets without overflowing 16.16.
#pragma once

#include <cmath>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"

namespace penmoor {

// x' = a x + c y + tx, y' = b x + d y + ty, as Matrix.
struct Affine {
  double a, b, c, d, tx, ty;
};

inline Affine FromMatrix(const Matrix& m) {
  constexpr double one = kFixedOne;
  return {m.a / one, m.b / one, m.c / one, m.d / one, double(m.tx), double(m.ty)};
}

// f first, then g.
inline Affine Then(const Affine& f, const Affine& g) {
  return {f.a * g.a + f.b * g.c, f.a * g.b + f.b * g.d, f.c * g.a + f.d * g.c,
          f.c * g.b + f.d * g.d, f.tx * g.a + f.ty * g.c + g.tx, f.tx * g.b + f.ty * g.d + g.ty};
}

// The image's pixel rectangle (0, width, 0, height) onto its frame.
inline Affine PixelsOntoFrame(const Rect& f, int32_t width, int32_t height) {
  return {double(f.xmax - f.xmin) / (width > 1 ? width : 1), 0, 0,
          double(f.ymax - f.ymin) / (height > 1 ? height : 1), double(f.xmin), double(f.ymin)};
}

// False for a singular mapping.
inline bool Invert(const Affine& m, Affine& out) {
  const double det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12) return false;
  out = {m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * m.ty - m.d * m.tx) / det,
         (m.b * m.tx - m.a * m.ty) / det};
  return true;
}

}  // namespace penmoor
