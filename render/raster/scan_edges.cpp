// Fill chains and clip regions: their curves are split into pieces
// monotonic in y and at most kMaxCurveRows tall, then flattened into
// downward straight edges.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "model/geometry/fixed.h"
#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// A control point this close outside its ends' y range is moved onto the
// nearer end: the bulge is too small to show and splitting would make
// slivers.
constexpr int32_t kControlSnap = 2;
// Splitting at the extremum ends in halves whose controls lie on their
// ends' rows; rounding may need one more level, never many.
constexpr int kMaxExtremumSplits = 4;

// Chords stay within 1/32 pixel of the curve they replace. They lie on
// its inner side, which shows as a bias of a few levels in anti-aliased
// edges; PushCurve moves them out onto the curve's average.
constexpr int kFlatnessShift = 5;
// Thin strokes are offset copies of their centre line whose crossings
// are rounded to whole units: 1/8 unit of chord is lost in that rounding.
// Anti-aliased lines narrow on the device take 1/16 pixel, a level or two
// on a line a pixel wide. Both need far fewer pieces, which tells on the
// thousands of short strokes of a hatch fill.
constexpr int kThinFlatnessShift = 3;
constexpr int kNarrowFlatnessShift = 4;
// Pieces of one curve at most; a curve no taller than kMaxCurveRows and
// bent enough to need more is as wide as a whole screen.
constexpr int kMaxPieces = 256;

struct FinePoint {
  int64_t x, y;
};

// Rows of an edge: those whose centre it crosses, or with anti-aliasing
// the pixel rows it overlaps by at least a cell.
bool EdgeRows(const ScanState& s, FinePoint a, FinePoint b, int32_t& firstRow, int32_t& endRow) {
  if (s.antiAlias) {
    const int64_t y0 = a.y >> kFineToCellShift, y1 = b.y >> kFineToCellShift;
    firstRow = static_cast<int32_t>(y0 >> kCellShift);
    endRow = static_cast<int32_t>((y1 + kCellOne - 1) >> kCellShift);
    return y0 != y1;
  }
  firstRow = RowAtOrBelow(s, a.y);
  endRow = RowAtOrBelow(s, b.y);
  return firstRow != endRow;  // crosses no row centre otherwise
}

void PushSegment(ScanState& s, FinePoint a, FinePoint b, int8_t direction) {
  int32_t firstRow, endRow;
  if (!EdgeRows(s, a, b, firstRow, endRow)) return;
  try {
    s.edges.push_back({s.left, s.right, a.x, a.y, b.x, b.y, s.kind, direction, firstRow, endRow});
  } catch (const std::bad_alloc&) {
    return;  // out of memory: the edge is dropped, as pool exhaustion would
  }
  s.edgeRowMin = std::min(s.edgeRowMin, firstRow);
  s.edgeRowMax = std::max(s.edgeRowMax, endRow);
}

FinePoint Fine(const Point& p) { return {int64_t{p.x} << kFineShift, int64_t{p.y} << kFineShift}; }

// round(v / d) for d > 0, halves away from zero.
int64_t RoundDiv(int64_t v, int64_t d) {
  const int64_t magnitude = (v >= 0 ? v : -v) + d / 2;
  if (magnitude >= kExactInDouble) return (v >= 0 ? v + d / 2 : v - d / 2) / d;
  int64_t rem;
  const int64_t q = FloorDivideExact(magnitude, d, rem);
  return v >= 0 ? q : -q;
}

// Most curves need a few pieces: counting up finds them sooner than a
// square root.
constexpr int kCountedPieces = 8;

// Pieces so that the chords stay within tolerance: a quadratic lies
// within |start - 2 control + end| / (4 n^2) of its n chords, so n is
// the least with n^2 >= bend / (4 tolerance).
int PiecesFor(const ScanState& s, const Curve& c) {
  const double bend = std::fabs(double(c.start.x) - 2.0 * c.control.x + c.end.x) +
                      std::fabs(double(c.start.y) - 2.0 * c.control.y + c.end.y);
  const int shift = s.strokeMethod == StrokeMethod::Thin ? kThinFlatnessShift
                    : s.strokeMethod == StrokeMethod::Wide && StraightEnds(s) ? kNarrowFlatnessShift
                                                                              : kFlatnessShift;
  const double tolerance = double(int64_t{1} << s.unitShift) / (1 << shift);
  const double least = bend / (4 * tolerance);
  for (int n = 1; n <= kCountedPieces; ++n)
    if (double(n) * n >= least) return n;
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(least))), 1, kMaxPieces);
}

// A downward curve as chords: (n - i)^2 start + 2 i (n - i) control + i^2 end, over n^2.
void PushCurve(ScanState& s, const Curve& c, int8_t direction) {
  const int n = c.isLine ? 1 : PiecesFor(s, c);
  const int64_t n2 = int64_t{n} * n;
  // Each chord of n lies inside its piece of curve by, on average, 2/3 of
  // the piece's bulge (start - 2 control + end) / (4 n^2): anti-aliased,
  // the inner points move out by that much so no edge is biased inward.
  const int64_t bx = s.antiAlias ? int64_t{c.start.x} - 2 * int64_t{c.control.x} + c.end.x : 0;
  const int64_t by = s.antiAlias ? int64_t{c.start.y} - 2 * int64_t{c.control.y} + c.end.y : 0;
  FinePoint from = Fine(c.start);
  for (int i = 1; i < n; ++i) {
    const int64_t w0 = int64_t{n - i} * (n - i), w1 = 2 * int64_t{i} * (n - i), w2 = int64_t{i} * i;
    const FinePoint to{RoundDiv(((6 * (w0 * c.start.x + w1 * c.control.x + w2 * c.end.x) - bx)) << kFineShift, 6 * n2),
                       RoundDiv(((6 * (w0 * c.start.y + w1 * c.control.y + w2 * c.end.y) - by)) << kFineShift, 6 * n2)};
    PushSegment(s, from, to, direction);
    from = to;
  }
  PushSegment(s, from, Fine(c.end), direction);
}

// The hull's extent on one axis; kept here, where every edge passes.
struct Extent {
  int32_t min, max;
};

Extent HullExtent(int32_t start, int32_t control, int32_t end, bool isLine) {
  Extent e{std::min(start, end), std::max(start, end)};
  if (!isLine) e = {std::min(e.min, control), std::max(e.max, control)};
  return e;
}

void AddEdge(ScanState& s, const Curve& given, int splits) {
  const Extent ys = HullExtent(given.start.y, given.control.y, given.end.y, given.isLine);
  if (ys.max < s.clipY0 || ys.min >= s.clipY1) return;

  Curve c = given;
  int8_t direction = 1;
  if (c.end.y < c.start.y) {
    Curve::Reverse(given, c);
    direction = -1;
  }
  const Extent xs = HullExtent(given.start.x, given.control.x, given.end.x, given.isLine);
  if (!c.isLine && (xs.max < s.clipX0 || xs.min >= s.clipX1)) {
    // Out of sight sideways only its crossings count.
    Curve::SetLine(c.start, c.end, c);
  }
  if (!c.isLine && (c.control.y < c.start.y || c.control.y > c.end.y)) {
    const int32_t outside = c.control.y < c.start.y ? c.start.y - c.control.y : c.control.y - c.end.y;
    if (outside <= kControlSnap || splits >= kMaxExtremumSplits) {
      c.control.y = std::clamp(c.control.y, c.start.y, c.end.y);
    } else {
      // Split the curve as given, so both halves keep its direction.
      const Curve& g = given;
      const int64_t denominator = static_cast<int64_t>(g.start.y) - 2LL * g.control.y + g.end.y;
      int32_t t = FixDiv(g.start.y - g.control.y, SaturateInt32(denominator), 16);
      t = std::clamp<int32_t>(t, 1, 0xFFFF);
      Curve first, second;
      Curve::SplitAt(g, t, first, second);
      AddEdge(s, first, splits + 1);
      AddEdge(s, second, splits + 1);
      return;
    }
  }
  if (!c.isLine && c.end.y - c.start.y > kMaxCurveRows << s.pitchShift) {
    Curve first, second;
    Curve::SplitHalf(c, first, second);
    // The halves keep the orientation; direction is restored by reversing.
    if (direction < 0) {
      Curve::Reverse(first, first);
      Curve::Reverse(second, second);
      AddEdge(s, second, splits);
      AddEdge(s, first, splits);
    } else {
      AddEdge(s, first, splits);
      AddEdge(s, second, splits);
    }
    return;
  }
  PushCurve(s, c, direction);
}

}  // namespace

int32_t RowAtOrBelow(const ScanState& s, int64_t y) {
  // The least k with (k + 1/2) p >= y, p the row pitch in fine units (a
  // power of two): ceil((2y - p) / 2p), an arithmetic shift of the negation.
  const int shift = s.pitchShift + kFineShift;
  const int64_t numerator = 2 * y - (int64_t{1} << shift);
  return static_cast<int32_t>(-((-numerator) >> (shift + 1)));
}

void MapPoint(const ScanState& s, const Point& p, Point& out) { Matrix::TransformPoint(s.deviceMatrix, p, out); }

void AddCurveEdge(ScanState& s, const Curve& c) { AddEdge(s, c, 0); }

void AddLineEdge(ScanState& s, const Point& a, const Point& b) {
  if (a == b) return;  // crosses nothing; joins of thin strokes often are
  Curve c;
  Curve::SetLine(a, b, c);
  AddCurveEdge(s, c);
}

bool CScanConverter::FillSides(const FillStyle* left, const FillStyle* right, EdgeKind kind, SidedCurve& out) {
  ColorRecord* l = left ? FindColor(left->colour, left->renderMode) : nullptr;
  ColorRecord* r = right ? FindColor(right->colour, right->renderMode) : nullptr;
  if (kind == EdgeKind::TwoSided) {
    if (l == r) {
      l = r = nullptr;
    } else if (!l || !r) {
      l = l ? l : r;
      r = nullptr;
      kind = EdgeKind::OneSided;
    }
  }
  out.left = l;
  out.right = r;
  out.kind = kind;
  return l != nullptr;
}

bool CScanConverter::BeginFill(const FillStyle* left, const FillStyle* right, const Point& start,
                               EdgeKind kind) {
  ScanState& s = *state_;
  SidedCurve sides;
  s.chainActive = FillSides(left, right, kind, sides);
  s.left = sides.left;
  s.right = sides.right;
  s.kind = sides.kind;
  s.strokeMethod = StrokeMethod::None;  // a fill's curves are flattened as fills
  MapPoint(s, start, s.current);
  return s.chainActive;
}

void CScanConverter::MoveTo(const Point& p) { MapPoint(*state_, p, state_->current); }

void CScanConverter::LineTo(const Point& p) {
  ScanState& s = *state_;
  Point end;
  MapPoint(s, p, end);
  if (s.chainActive) AddLineEdge(s, s.current, end);
  s.current = end;
}

Curve CurveFromCurrent(const ScanState& s, const Point& control, const Point& end) {
  Curve c;
  c.start = s.current;
  MapPoint(s, control, c.control);
  MapPoint(s, end, c.end);
  c.isLine = 0;
  return c;
}

void CScanConverter::CurveTo(const Point& control, const Point& end) {
  ScanState& s = *state_;
  const Curve c = CurveFromCurrent(s, control, end);
  if (s.chainActive) AddCurveEdge(s, c);
  s.current = c.end;
}

void CScanConverter::BeginClip() {
  ScanState& s = *state_;
  ColorRecord* r = NewRecord(s);
  if (!r) return;
  r->id = s.nextClipId++;
  s.currentClip = r->id;
  s.currentClipRecord = r;
  s.left = r;
  s.right = nullptr;
  s.kind = EdgeKind::Clip;
  s.chainActive = true;
}

void CScanConverter::EndClip() {
  state_->currentClip = 0;
  state_->currentClipRecord = nullptr;
}

}  // namespace penmoor
