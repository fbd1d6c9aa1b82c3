// BandedEdgeIndex: the boundary of one region cut into horizontal bands,
// for the many point and curve tests of a hatch fill. Each boundary
// piece lies inside one band and runs downward; each band's list is
// sorted by decreasing right edge, so a point test scans one short list
// and stops at the first piece left of the point.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

class SegmentStroker;

class BandedEdgeIndex {
 public:
  // The region is the loop with its holes, or the closed path (twips),
  // both through the matrix when one is given. Only the part inside
  // visible, grown by margin, is ever tested.
  void Init(Loop* loop, const Path* path, int32_t margin, const Rect& visible,
            const Matrix* matrix);

  // The tested area; empty when the region is not visible.
  const Rect& Area() const { return area_; }
  bool ContainsPoint(const Point& p) const;
  Classification ClassifyCurve(const Curve& c) const;
  // A closed path given as its curves, already placed.
  Classification ClassifyCurves(std::span<const Curve> curves) const;
  // Adds the parts of c inside the region to the stroker, cut exactly
  // where c crosses the boundary.
  void ClipCurve(const Curve& c, SegmentStroker& stroker) const;

 private:
  struct Entry {
    Curve piece;  // runs downward, inside one band
    Rect bounds;  // tight
  };
  // Band heights are chosen for at most about 37 bands; the index grows
  // its bands to stay within this count for regions of any height.
  static constexpr int kMaxBands = 64;

  void AddBoundaryCurve(const Curve& c);
  void AddMonotonicCurve(const Curve& c);
  void LinkPiece(const Curve& piece);
  int32_t BandOf(int32_t y) const { return (y >> shift_) - firstBand_; }
  // Whether visit(piece) holds for a boundary piece whose bounds overlap box.
  template <typename Visit>
  bool AnyPieceNear(const Rect& box, Visit visit) const;
  bool CrossesBoundary(const Curve& c, const Rect& hull) const;
  void KeepIfInside(const Curve& piece, SegmentStroker& stroker) const;

  Rect area_;
  Rect bounds_;
  int shift_ = 0;
  int32_t firstBand_ = 0;
  int32_t lastBand_ = -1;
  std::vector<Entry> bands_[kMaxBands];
};

// Splits a curve running downward where it reaches height y; the pieces
// meet exactly on y.
void SplitCurveAtY(const Curve& c, int32_t y, Curve& above, Curve& below);

}  // namespace penmoor
