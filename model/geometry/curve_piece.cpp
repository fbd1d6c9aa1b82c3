// Subdivided pieces and their parameters on the whole curve.
#include "model/geometry/curve_piece.h"

#include <algorithm>

#include "model/geometry/fixed.h"

namespace penmoor {

int32_t SubdivisionParam(int32_t centre, int32_t halfWidth, int32_t t) {
  return centre + FixMul(t - kFixedHalf, 2 * halfWidth, kFixedFracBits);
}

void HalvePiece(const CurvePiece& piece, CurvePiece& first, CurvePiece& second) {
  const int32_t centre = piece.centre;
  const int32_t half = piece.half >> 1;
  Curve::SplitHalf(piece.curve, first.curve, second.curve);
  first.centre = centre - half;
  second.centre = centre + half;
  first.half = half;
  second.half = half;
}

int32_t ChordParam(const CurvePiece& piece, const Point& onChord) {
  // LineParamOfPoint saturates on a zero-length chord (0/0) and may round
  // a hair past 1; the clamp keeps the parameter inside the piece.
  const int32_t t = std::clamp(Curve::LineParamOfPoint(piece.curve, onChord), 0, kFixedOne);
  return SubdivisionParam(piece.centre, piece.half, t);
}

int32_t ParamNearChord(const CurvePiece& piece, const Point& p, int32_t maxDist, Point* foot) {
  Point onChord;
  if (Point::DistanceToSegment(piece.curve.start, piece.curve.end, p, &onChord) >= maxDist) {
    return kNoParam;
  }
  if (foot) *foot = onChord;
  return ChordParam(piece, onChord);
}

}  // namespace penmoor
