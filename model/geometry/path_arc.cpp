// Path builders: handle points, polar points, elliptic arcs, ellipses
// and rectangles.
#include <cstdlib>

#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "model/geometry/trig.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// An arc is cut into pieces of at most 45 degrees (46 less a hair: the
// count rounds up only from 1 degree past a multiple), so the control of
// each piece lies within 1/cos(23 degrees) < 1.09 radii of the centre.
constexpr int32_t kArcPieceAngle = kDeg45;
constexpr int32_t kArcCountRoundUp = kDeg45 - kDegree;

// The unit circle in 16.16 lies in this square; RectToRect maps it onto
// the ellipse inscribed in the target rect.
constexpr Rect kUnitSquare = {-kFixedOne, kFixedOne, -kFixedOne, kFixedOne};

// Handles 3, 2, 1, 0 and 3 again: clockwise on the page, closed.
constexpr uint16_t kRectOutlineHandles[] = {3, 2, 1, 0, 3};

// Angle sums are taken wide and brought back into one turn, which the
// trigonometry reads the same.
int32_t ReducedAngle(int64_t angle) { return static_cast<int32_t>(angle % kDeg360); }

}  // namespace

int Path::AppendHandlePoint(Path& path, const Rect& rect, uint16_t handle) {
  Point p;
  Rect::HandlePoint(rect, handle, p);
  return AppendPoint(path, p);
}

int Path::AppendPolarPoint(Path& path, const Matrix& m, int32_t radius, int32_t angle,
                           bool onCurve) {
  Point p;
  Point::FromPolar(radius, angle, nullptr, p);
  Matrix::TransformPoint(m, p, p);
  return AppendEntry(path, p, !onCurve);
}

int Path::AppendArc(Path& path, const Rect& rect, int32_t startAngle, int32_t sweep) {
  const int n =
      static_cast<int>((std::abs(static_cast<int64_t>(sweep)) + kArcCountRoundUp) / kArcPieceAngle);
  const int32_t piece = n > 1 ? sweep / n : sweep;
  // Each control sits 1/cos(half a piece) out, on the piece's middle
  // direction, so the implied points between controls lie on the ellipse.
  const int32_t controlRadius =
      FixDiv(kFixedOne, FixCos(piece >> 1, kAngleFracBits, kFixedFracBits), kFixedFracBits);
  Matrix m;
  Matrix::RectToRect(kUnitSquare, rect, m);

  if (AppendPolarPoint(path, m, kFixedOne, startAngle, true) != 0) return -1;
  int64_t angle = static_cast<int64_t>(startAngle) + (piece >> 1);
  for (int i = 0; i < n; ++i, angle += piece) {
    if (AppendPolarPoint(path, m, controlRadius, ReducedAngle(angle), false) != 0) return -1;
  }
  return AppendPolarPoint(path, m, kFixedOne,
                          ReducedAngle(static_cast<int64_t>(startAngle) + sweep), true);
}

int MakeEllipsePath(Path& path, const Rect& rect) {
  Path::Clear(path);
  return Path::AppendArc(path, rect, 0, kDeg360);
}

int MakeRectPath(Path& path, const Rect& rect) {
  Path::Clear(path);
  for (uint16_t handle : kRectOutlineHandles) {
    if (Path::AppendHandlePoint(path, rect, handle) != 0) return -1;
  }
  return 0;
}

}  // namespace penmoor
