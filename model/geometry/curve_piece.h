// Pieces of a subdivided curve, shared by the recursive searches (nearest
// point, intersection, closest approach). A piece carries its parameter
// range on the whole curve as centre and half-width (16.16); the whole
// curve is centre 0x8000, half-width 0x8000.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/units.h"

namespace penmoor {

struct CurvePiece {
  Curve curve;
  int32_t centre;
  int32_t half;
};

// A piece whose control lies within 4 units of its chord midpoint strays
// at most 2 units from the chord, so the searches take the chord for it.
inline constexpr int32_t kChordFlatness = 4;
// Halving stops below half-width 3: a piece then spans under 6/65536 of
// the parameter, finer than a parameter result can tell apart.
inline constexpr int32_t kMinSearchHalfWidth = 3;

inline CurvePiece WholeCurvePiece(const Curve& c) { return {c, kFixedHalf, kFixedHalf}; }
inline bool StartsCurve(const CurvePiece& p) { return p.centre == p.half; }
inline bool EndsCurve(const CurvePiece& p) { return p.centre + p.half == kFixedOne; }

// SplitHalf, with each half's range on the whole curve.
void HalvePiece(const CurvePiece& piece, CurvePiece& first, CurvePiece& second);

// Parameter on the whole curve of a point lying on the piece's chord.
int32_t ChordParam(const CurvePiece& piece, const Point& onChord);

// Parameter on the whole curve of the foot of p on the piece's chord when
// p is nearer than maxDist, else kNoParam; the foot goes to foot.
int32_t ParamNearChord(const CurvePiece& piece, const Point& p, int32_t maxDist, Point* foot);

// The subdivision step of the two-curve searches: the larger piece alone
// when its box side is more than twice the other's, else both, searching
// the pairs in order (first, first), (first, second), (second, first),
// (second, second). size1 and size2 come from Curve::HullsOverlap.
template <typename SearchPair>
void SearchHalves(const CurvePiece& p1, const CurvePiece& p2, int32_t size1, int32_t size2,
                  SearchPair&& search) {
  CurvePiece first1, second1;
  if (2 * int64_t{size2} < size1) {
    HalvePiece(p1, first1, second1);
    search(first1, p2);
    search(second1, p2);
    return;
  }
  CurvePiece first2, second2;
  if (2 * int64_t{size1} < size2) {
    HalvePiece(p2, first2, second2);
    search(p1, first2);
    search(p1, second2);
    return;
  }
  HalvePiece(p1, first1, second1);
  HalvePiece(p2, first2, second2);
  search(first1, first2);
  search(first1, second2);
  search(second1, first2);
  search(second1, second2);
}

}  // namespace penmoor
