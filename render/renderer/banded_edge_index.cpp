// BandedEdgeIndex: building the bands, and the point, curve and path
// tests over them.
#include "render/renderer/banded_edge_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/tool_ops.h"
#include "render/renderer/curve_points.h"
#include "render/renderer/region_outline.h"
#include "render/renderer/segment_stroker.h"
#include "render/renderer/shape_parts.h"

namespace penmoor {
namespace {

// Band heights: regions of more edges get more bands.
inline constexpr uint32_t kFewEdges = 100;
inline constexpr uint32_t kSomeEdges = 200;
inline constexpr int32_t kBandsForFew = 16;
inline constexpr int32_t kBandsForSome = 24;
inline constexpr int32_t kBandsForMany = 36;
inline constexpr int32_t kMinBandHeight = 100;
inline constexpr int32_t kMaxBandHeight = 20000;
// A control this far beyond its ends' heights makes a real turn in y;
// less is rounding, pulled back onto the range.
inline constexpr int32_t kTurnTolerance = 2;
// SplitCurveAtY's search: close enough in y, or the smallest step.
inline constexpr int32_t kSplitYTolerance = 3;
inline constexpr int32_t kSplitMinStep = 9;
// Curve intersections are found in map units with this tolerance.
inline constexpr int32_t kIntersectTolerance = 128;
// Pieces shorter than this on both axes are not cut further.
inline constexpr int32_t kMinClipPiece = 4;
// Crossings of one stroke cut at most; strokes are short beside a region.
inline constexpr int kMaxClipCuts = 16;

Curve Reoriented(const Curve& c) {
  if (c.start.y <= c.end.y) return c;
  Curve r;
  Curve::Reverse(c, r);
  return r;
}

// The x where a piece running downward crosses height y.
int32_t XAtY(const Curve& piece, int32_t y) {
  if (piece.isLine) {
    const int64_t dy = int64_t{piece.end.y} - piece.start.y;
    if (dy == 0) return piece.start.x;
    return static_cast<int32_t>(piece.start.x +
                                (int64_t{piece.end.x} - piece.start.x) * (y - piece.start.y) / dy);
  }
  Curve above, below;
  SplitCurveAtY(piece, y, above, below);
  return above.end.x;
}

// Hulls this far apart (twips) hold curves the intersection search would
// never find within its tolerance.
inline constexpr int64_t kHullGap = 4;

// The corners of a curve's hull; a line's third corner is its end.
void HullCorners(const Curve& c, Point (&p)[3]) {
  p[0] = c.start;
  p[1] = c.isLine ? c.end : c.control;
  p[2] = c.end;
}

// Whether a side of hull a's triangle has all of b beyond it by more
// than kHullGap. The gap is measured along the side's normal scaled by
// its L1 length, which is never shorter than the true one.
bool SideSeparates(const Point (&a)[3], const Point (&b)[3]) {
  for (int i = 0; i < 3; ++i) {
    const Point& p = a[i];
    const Point& q = a[(i + 1) % 3];
    const int64_t nx = -(int64_t{q.y} - p.y), ny = int64_t{q.x} - p.x;
    if (nx == 0 && ny == 0) continue;
    auto along = [&](const Point& v) { return nx * v.x + ny * v.y; };
    int64_t aMin = along(a[0]), aMax = aMin, bMin = along(b[0]), bMax = bMin;
    for (int k = 1; k < 3; ++k) {
      aMin = std::min(aMin, along(a[k])), aMax = std::max(aMax, along(a[k]));
      bMin = std::min(bMin, along(b[k])), bMax = std::max(bMax, along(b[k]));
    }
    const int64_t gap = kHullGap * (std::abs(nx) + std::abs(ny));
    if (bMin - aMax > gap || aMin - bMax > gap) return true;
  }
  return false;
}

// Most strokes near a boundary piece pass beside it: two convex hulls
// with a separating side settle that without the search.
bool HullsApart(const Curve& a, const Curve& b) {
  Point pa[3], pb[3];
  HullCorners(a, pa);
  HullCorners(b, pb);
  return SideSeparates(pa, pb) || SideSeparates(pb, pa);
}

bool HitsCurve(const Curve& a, const Curve& b, CurveIntersections& hits) {
  if (HullsApart(a, b)) return false;
  Curve wideA, wideB;
  Curve::Shift(a, kMapFracBits, wideA);
  Curve::Shift(b, kMapFracBits, wideB);
  Curve::Intersect(wideA, wideB, hits, kIntersectTolerance);
  return hits.count > 0;
}

int SignificantBits(uint32_t v) { return std::bit_width(v); }

}  // namespace

void SplitCurveAtY(const Curve& c, int32_t y, Curve& above, Curve& below) {
  int32_t t;
  if (c.isLine) {
    t = FixDiv(y - c.start.y, c.end.y - c.start.y, kFixedFracBits);
  } else {
    t = kFixedHalf;
    for (int32_t step = kFixedHalf / 2; step >= kSplitMinStep; step /= 2) {
      Point p;
      Curve::PointAt(c, t, p);
      if (std::abs(p.y - y) <= kSplitYTolerance) break;
      t += p.y < y ? step : -step;
    }
  }
  SplitCurveAt(c, std::clamp(t, 0, kFixedOne), above, below);
  above.end.y = below.start.y = y;
  above.control.y = std::clamp(above.control.y, above.start.y, y);
  below.control.y = std::clamp(below.control.y, y, below.end.y);
}

void BandedEdgeIndex::Init(Loop* loop, const Path* path, int32_t margin, const Rect& visible,
                           const Matrix* matrix) {
  Matrix identity;
  Matrix::SetIdentity(identity);
  const Matrix& m = matrix ? *matrix : identity;
  uint32_t n = 0;
  if (loop) {
    n = loop->edgeCount;
    GetLoopBoundsTransformed(*loop, m, bounds_);
  } else {
    n = path->count;
    Path::TransformedBounds(*path, m, bounds_);
  }
  Rect::SetEmpty(area_);
  if (Rect::IsEmpty(bounds_) || Rect::IsEmpty(visible) || !Rect::Overlaps(bounds_, visible)) return;
  Rect::Intersect(bounds_, visible, area_);
  Rect::Inset(-margin, area_);

  const int32_t divisor = n < kFewEdges    ? kBandsForFew
                          : n < kSomeEdges ? kBandsForSome
                                           : kBandsForMany;
  const int64_t height = int64_t{bounds_.ymax} - bounds_.ymin;
  const int32_t e =
      static_cast<int32_t>(std::clamp<int64_t>(height / divisor, kMinBandHeight, kMaxBandHeight));
  shift_ = SignificantBits(static_cast<uint32_t>(e));
  while (((bounds_.ymax >> shift_) - (bounds_.ymin >> shift_)) >= kMaxBands) ++shift_;
  firstBand_ = bounds_.ymin >> shift_;
  lastBand_ = bounds_.ymax >> shift_;

  auto add = [&](const Curve& c) {
    Curve placed;
    Curve::Transform(c, m, placed);
    AddBoundaryCurve(placed);
  };
  if (loop) {
    const int32_t stamp = NextVisitStamp();
    for (Loop* l = loop; l; l = (l == loop) ? loop->firstChild : l->next) {
      for (HalfEdge* h = l->firstHalf; h->visit != stamp; h = NextHalfEdgeOnFace(*h)) {
        h->visit = stamp;
        Curve twips;
        TwipsCurveOf(*h, twips);
        add(twips);
      }
    }
    return;
  }
  ForEachRegionCurve(*path, add);
}

void BandedEdgeIndex::AddBoundaryCurve(const Curve& given) {
  Curve c = Reoriented(given);
  if (!c.isLine &&
      (c.control.y < c.start.y - kTurnTolerance || c.control.y > c.end.y + kTurnTolerance)) {
    int32_t turn = 0;
    Curve::Extremum(given, nullptr, &turn);
    const int32_t den = given.start.y - 2 * given.control.y + given.end.y;
    if (den != 0) {
      const int32_t t =
          std::clamp(FixDiv(given.start.y - given.control.y, den, kFixedFracBits), 0, kFixedOne);
      Curve first, second;
      Curve::SplitAt(given, t, first, second);
      first.end.y = second.start.y = turn;
      AddMonotonicCurve(Reoriented(first));
      AddMonotonicCurve(Reoriented(second));
      return;
    }
  }
  if (!c.isLine) c.control.y = std::clamp(c.control.y, c.start.y, c.end.y);
  AddMonotonicCurve(c);
}

void BandedEdgeIndex::AddMonotonicCurve(const Curve& given) {
  Curve c = given;
  if (!c.isLine) {
    c.control.y = std::clamp(c.control.y, c.start.y, c.end.y);
  }
  for (;;) {
    const int32_t boundary = ((c.start.y >> shift_) + 1) << shift_;
    if (c.end.y <= boundary) break;
    Curve above, below;
    SplitCurveAtY(c, boundary, above, below);
    LinkPiece(above);
    c = below;
  }
  LinkPiece(c);
}

void BandedEdgeIndex::LinkPiece(const Curve& piece) {
  const int32_t band = BandOf(piece.start.y);
  if (band < 0 || band >= kMaxBands) return;
  Entry entry{piece, {}};
  Curve::Bounds(piece, entry.bounds);
  std::vector<Entry>& list = bands_[band];
  const auto at = std::find_if(list.begin(), list.end(),
                               [&](const Entry& e) { return e.bounds.xmax < entry.bounds.xmax; });
  list.insert(at, entry);
}

bool BandedEdgeIndex::ContainsPoint(const Point& p) const {
  if (Rect::IsEmpty(area_) || !Rect::ContainsPoint(area_, p)) return false;
  const int32_t band = BandOf(p.y);
  if (band < 0 || band >= kMaxBands || (p.y >> shift_) > lastBand_) return false;
  int crossings = 0;
  for (const Entry& e : bands_[band]) {
    if (e.bounds.xmax < p.x) break;
    if (p.y < e.piece.start.y || p.y >= e.piece.end.y) continue;
    if (e.bounds.xmin > p.x || XAtY(e.piece, p.y) > p.x) ++crossings;
  }
  return (crossings & 1) != 0;
}

template <typename Visit>
bool BandedEdgeIndex::AnyPieceNear(const Rect& box, Visit visit) const {
  const int32_t first = std::max(BandOf(box.ymin), 0);
  const int32_t last = std::min(BandOf(box.ymax), kMaxBands - 1);
  for (int32_t band = first; band <= last; ++band) {
    for (const Entry& e : bands_[band]) {
      if (e.bounds.xmax < box.xmin) break;
      if (Rect::Overlaps(e.bounds, box) && visit(e.piece)) return true;
    }
  }
  return false;
}

bool BandedEdgeIndex::CrossesBoundary(const Curve& c, const Rect& hull) const {
  return AnyPieceNear(hull, [&](const Curve& piece) {
    CurveIntersections hits;
    return HitsCurve(c, piece, hits);
  });
}

Classification BandedEdgeIndex::ClassifyCurve(const Curve& c) const {
  Rect hull;
  Curve::HullBounds(c, hull);
  if (Rect::IsEmpty(area_) || !Rect::Overlaps(hull, area_)) return kOutside;
  if (CrossesBoundary(c, hull)) return kCrossing;
  return ContainsPoint(c.start) ? kInside : kOutside;
}

Classification BandedEdgeIndex::ClassifyCurves(std::span<const Curve> curves) const {
  Rect bounds;
  Rect::SetEmpty(bounds);
  for (const Curve& c : curves) {
    Rect piece;
    Curve::Bounds(c, piece);
    Rect::Union(bounds, piece, bounds);
  }
  if (Rect::IsEmpty(area_) || Rect::IsEmpty(bounds) || !Rect::Overlaps(bounds, area_)) {
    return kOutside;
  }
  bool inside = false, outside = false;
  for (const Curve& c : curves) {
    const Classification k = ClassifyCurve(c);
    if (k == kCrossing) return kCrossing;
    (k == kInside ? inside : outside) = true;
  }
  if (inside && outside) return kCrossing;
  return inside ? kInside : kOutside;
}

void BandedEdgeIndex::ClipCurve(const Curve& c, SegmentStroker& stroker) const {
  Rect tight;
  Curve::Bounds(c, tight);
  if (Rect::IsEmpty(area_) || !Rect::Overlaps(tight, area_)) return;
  // Where c crosses the boundary, all found on c itself and taken in
  // order: each crossing is searched for once.
  int32_t cuts[kMaxClipCuts];
  int count = 0;
  AnyPieceNear(tight, [&](const Curve& piece) {
    CurveIntersections hits;
    if (!HitsCurve(c, piece, hits)) return false;
    for (int i = 0; i < hits.count && count < kMaxClipCuts; ++i) {
      const int32_t t = hits.hits[i].t1;
      if (t > 0 && t < kFixedOne) cuts[count++] = t;
    }
    return false;  // on to the next piece
  });
  std::sort(cuts, cuts + count);
  // The pieces between the cuts, each kept when its middle is inside.
  Curve rest = c;
  int32_t restStart = 0;  // rest's start on c
  for (int i = 0; i < count; ++i) {
    if (cuts[i] <= restStart) continue;
    const int64_t onRest = (int64_t{cuts[i] - restStart} << kFixedFracBits) / (kFixedOne - restStart);
    Curve before, after;
    SplitCurveAt(rest, static_cast<int32_t>(onRest), before, after);
    if (Point::NearlyEqual(before.start, before.end, kMinClipPiece) ||
        Point::NearlyEqual(after.start, after.end, kMinClipPiece)) {
      continue;
    }
    KeepIfInside(before, stroker);
    rest = after;
    restStart = cuts[i];
  }
  KeepIfInside(rest, stroker);
}

void BandedEdgeIndex::KeepIfInside(const Curve& piece, SegmentStroker& stroker) const {
  Point middle;
  Curve::PointAt(piece, kFixedHalf, middle);
  if (ContainsPoint(middle)) stroker.AddCurve(piece);
}

}  // namespace penmoor
