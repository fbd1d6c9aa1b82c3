// Curve fitting of one corner-free stretch: least-squares quadratics with
// fixed ends, each piece as long as the tolerance band allows (found by
// bisection on its sample count), chained with continuous tangents.
//
// Fits are computed in the frame of the piece's first sample. Sums over
// thousands of samples of map coordinates (up to +-2^30) would overflow
// int32, and the 16-bit Bernstein weights would scale their rounding by
// the coordinates' size; relative to the first sample neither happens,
// and a stroke fits the same wherever it lies.
#include "model/geometry/stroke_fit.h"

#include <algorithm>
#include <cassert>

#include "model/geometry/fixed.h"
#include "model/geometry/mem.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Pieces are bounded by maxPieceLength, so their parameters nearly
// always fit on the stack; longer ones go to the heap.
constexpr int kStackParamCount = 200;
// Three samples or fewer leave too little between the fixed ends to fit.
constexpr int kMaxSamplesForLine = 3;
// Samples spanning less than this cannot show a bend worth a control.
constexpr int64_t kMinCurveSpan = 8;
// A piece is at least this long (arc length) where the stretch allows.
constexpr int64_t kMinPieceArc = 16;
// Tolerances below this would make the band [lowTol, tol] empty.
constexpr int32_t kMinCurveTolerance = 2;
// A fit better than 45000/65536 (about 0.687) of tol is tried on more
// samples: pieces come out near the tolerance, so there are few of them.
constexpr int32_t kLowToleranceFactor = 45000;
// A bisection step this narrow gains too little to fit again.
constexpr int kMinUsefulGrowth = 2;
// Controls closer than this give no meaningful arm ratio; the join goes
// midway between them.
constexpr int32_t kMinArmForRatio = 4;

// FixMul(a, b, 16) for a wide a: halves rounded toward +infinity.
int64_t MulFix16(int64_t a, int32_t b) {
  const int64_t product = a * b;
  return (product >> kFixedFracBits) + ((product >> (kFixedFracBits - 1)) & 1);
}

// FixDiv(a, b, 16) for wide operands: halves away from zero, saturated
// (also for a zero divisor) to int32.
int32_t DivFix16(int64_t a, int64_t b) {
  const bool negative = (a < 0) != (b < 0);
  const int32_t saturated = negative ? kFixedMin : kFixedMax;
  if (b == 0) return saturated;
  const unsigned __int128 num = static_cast<unsigned __int128>(a < 0 ? -a : a) << kFixedFracBits;
  const unsigned __int128 den = static_cast<unsigned __int128>(b < 0 ? -b : b);
  unsigned __int128 q = num / den;
  if (2 * (num % den) >= den) ++q;
  if (q > static_cast<unsigned __int128>(kFixedMax)) return saturated;
  const int32_t magnitude = static_cast<int32_t>(q);
  return negative ? -magnitude : magnitude;
}

// Chord-length parameters (16.16) of the samples; false when the samples
// span too little to bend.
bool ChordParams(const Point* samples, int n, int32_t* t) {
  int64_t total = 0;
  t[0] = 0;
  for (int i = 1; i < n; ++i) {
    t[i] = Point::Distance(samples[i - 1], samples[i]);
    total += t[i];
  }
  if (total < kMinCurveSpan) return false;
  const int32_t perLength = DivFix16(kFixedOne, total);
  int64_t arc = 0;
  for (int i = 1; i < n; ++i) {
    arc += t[i];
    t[i] = static_cast<int32_t>(MulFix16(arc, perLength));
  }
  return true;
}

// Least-squares control of the quadratic from 0 to end through the local
// samples at parameters t; false when the system is degenerate.
bool SolveControl(const Point* samples, int n, const int32_t* t, Point& control) {
  const Point origin = samples[0];
  const Point end = samples[n - 1] - origin;
  int64_t numX = 0;
  int64_t numY = 0;
  int64_t den = 0;
  for (int i = 0; i < n; ++i) {
    const int32_t e = kFixedOne - t[i];
    const int32_t b1 = FixMul(e, t[i], kFixedFracBits) << 1;
    const int32_t b2 = FixMul(t[i], t[i], kFixedFracBits);
    // The start's term vanishes in the local frame.
    const Point p = samples[i] - origin;
    numX += MulFix16(p.x - MulFix16(end.x, b2), b1);
    numY += MulFix16(p.y - MulFix16(end.y, b2), b1);
    den += FixMul(b1, b1, kFixedFracBits);
  }
  if (den == 0) return false;
  control = {DivFix16(numX, den), DivFix16(numY, den)};
  return true;
}

// Largest distance between the local curve at each mid-parameter and the
// midpoint of the matching pair of samples, at least atLeast.
int32_t Deviation(const Curve& local, const Point* samples, int n, const int32_t* t,
                  int32_t atLeast) {
  const Point origin = samples[0];
  int32_t deviation = atLeast;
  for (int i = 0; i + 1 < n; ++i) {
    Point onCurve;
    Curve::PointAt(local, (t[i] + t[i + 1]) / 2, onCurve);
    const Point p = samples[i] - origin;
    const Point q = samples[i + 1] - origin;
    const Point mid = {static_cast<int32_t>((static_cast<int64_t>(p.x) + q.x) >> 1),
                       static_cast<int32_t>((static_cast<int64_t>(p.y) + q.y) >> 1)};
    deviation = std::max(deviation, Point::Distance(onCurve, mid));
  }
  return deviation;
}

// The fit of FitCurveToPoints for n > 3 with parameter storage t; false
// when it degenerates to the chord.
bool FitQuadratic(const Point* samples, int n, const Point* prevControl, int32_t* t, Curve& out,
                  int32_t& deviation) {
  Point control;
  if (!ChordParams(samples, n, t) || !SolveControl(samples, n, t, control)) return false;
  const Point origin = samples[0];
  Point start = {0, 0};
  int32_t shift = 0;
  if (prevControl) {
    // The start moves onto the previous piece's tangent, so the two
    // pieces join smoothly.
    shift = Point::DistanceToSegment(*prevControl - origin, control, {0, 0}, &start);
  }
  Curve local;
  Curve::Set(start, control, samples[n - 1] - origin, local);
  deviation = Deviation(local, samples, n, t, shift);
  const Point absoluteControl = {SaturateInt32(static_cast<int64_t>(origin.x) + control.x),
                                 SaturateInt32(static_cast<int64_t>(origin.y) + control.y)};
  Curve::Set(start + origin, absoluteControl, samples[n - 1], out);
  return true;
}

// The smallest count i >= 2 whose sample i lies length along from the
// first sample, else n.
int FirstCountReaching(const int64_t* arc, int n, int64_t length) {
  for (int i = 2; i < n; ++i) {
    if (arc[i] - arc[0] >= length) return i;
  }
  return n;
}

// Bisection on the sample count of the next piece: the longest piece
// whose deviation lands in [lowTol, tol], within the counts that keep it
// at least kMinPieceArc and at most maxPieceLength long. Returns the
// count; the piece goes to piece.
int FitNextPiece(const Point* samples, const int64_t* arc, int n, int32_t tol, int32_t lowTol,
                 int32_t maxPieceLength, const Point* prevControl, Curve& piece) {
  int lo = FirstCountReaching(arc, n, kMinPieceArc);
  int hi = FirstCountReaching(arc, n, maxPieceLength);
  int count = hi;
  for (;;) {
    const int32_t deviation = FitCurveToPoints(samples, count, piece, prevControl);
    if (deviation > tol) {
      if (lo >= count) return count;  // the shortest piece, however rough
      hi = count;
    } else if (deviation < lowTol) {
      if (hi - count <= kMinUsefulGrowth) return count;
      lo = count;
    } else {
      return count;
    }
    count = (lo + hi) / 2;
  }
}

// Split ratio for the previous control: the join implied between the two
// controls is the piece's moved start. At most one half, so the join
// stays between the controls even for a straight piece, whose start is
// not moved onto the tangent.
uint16_t JoinSplitRatio(const Curve& piece, const Point& prevControl) {
  const int32_t armStart = Point::Distance(piece.start, piece.control);
  const int32_t armPrev = Point::Distance(prevControl, piece.control);
  const int32_t ratio = armPrev >= kMinArmForRatio
                            ? std::min(FixDiv(armStart, armPrev, kFixedFracBits), kFixedOne)
                            : kFixedHalf;
  return static_cast<uint16_t>(ratio >> 1);
}

}  // namespace

int FitCurvesToPoints(const Point* samples, const int64_t* arc, int n, int32_t tol,
                      int32_t maxPieceLength, Path& path) {
  tol = std::max(tol, kMinCurveTolerance);
  const int32_t lowTol = FixMul(kLowToleranceFactor, tol, kFixedFracBits);
  Curve previous;
  bool hasPrevious = false;
  while (n >= 2) {
    Curve piece;
    const int count = FitNextPiece(samples, arc, n, tol, lowTol, maxPieceLength,
                                   hasPrevious ? &previous.control : nullptr, piece);
    if (hasPrevious) {
      path.entries[path.count - 1].splitRatio = JoinSplitRatio(piece, previous.control);
    }
    if (Path::AppendEntry(path, piece.control, true) != 0) return -1;
    previous = piece;
    hasPrevious = true;
    // The next piece starts on this one's last sample.
    samples += count - 1;
    arc += count - 1;
    n -= count - 1;
  }
  return 0;
}

int32_t FitCurveToPoints(const Point* samples, int n, Curve& out, const Point* prevControl) {
  assert(n >= 1 && "FitCurveToPoints needs at least one sample.");
  int32_t stackParams[kStackParamCount];
  void* heapParams = nullptr;
  int32_t* params = stackParams;
  if (n > kStackParamCount) {
    params = MemAlloc(n * sizeof(int32_t), heapParams) == 0 ? static_cast<int32_t*>(heapParams)
                                                            : nullptr;
  }
  Curve fitted;
  int32_t deviation = 0;
  const bool curved = n > kMaxSamplesForLine && params != nullptr &&
                      FitQuadratic(samples, n, prevControl, params, fitted, deviation);
  MemFree(heapParams);
  if (!curved) {
    Curve::SetLine(samples[0], samples[n - 1], fitted);
    deviation = 0;
  }
  out = fitted;
  return deviation;
}

}  // namespace penmoor
