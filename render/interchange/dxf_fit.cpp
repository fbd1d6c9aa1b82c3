/*
 * Finds the extents of a DXF drawing, either from its header or by walking its entities, and
 * builds the mapping that fits them into a target rectangle. Both sources return nothing when they
 * have no usable extents.
 */
#include "render/interchange/dxf_fit.h"

#include <algorithm>
#include <cmath>

#include "render/interchange/dxf_outline.h"

namespace penmoor {
namespace {

// Writers put +-1e20 in extents they never set.
constexpr double kLargestExtent = 1e15;

// A NaN fails the comparison too, so it counts as unset.
bool Usable(const std::optional<double>& v) { return v && std::fabs(*v) < kLargestExtent; }

class ExtentsVisitor : public DxfVisitor {
 public:
  void Entity(const DxfEntity& e, const DxfAffine& m) override {
    if (e.kind == DxfKind::kText) {
      // Text adds only its first point, not the area its letters cover.
      Add(m, e.x, e.y);
      return;
    }
    // Control points are added as well, so the extents of a curve can be larger than the curve.
    for (const DxfPathEntry& p : DxfOutline(e, 0)) Add(m, p.x, p.y);
  }
  std::optional<DxfExtents> extents;

 private:
  void Add(const DxfAffine& m, double x, double y) {
    m.Apply(x, y, x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!extents) {
      extents = DxfExtents{x, y, x, y};
      return;
    }
    extents->minX = std::min(extents->minX, x);
    extents->minY = std::min(extents->minY, y);
    extents->maxX = std::max(extents->maxX, x);
    extents->maxY = std::max(extents->maxY, y);
  }
};

}  // namespace

std::optional<DxfExtents> HeaderExtents(const DxfDocument& doc) {
  if (!Usable(doc.extMinX) || !Usable(doc.extMinY) || !Usable(doc.extMaxX) || !Usable(doc.extMaxY))
    return std::nullopt;
  const DxfExtents e{*doc.extMinX, *doc.extMinY, *doc.extMaxX, *doc.extMaxY};
  // A single point is refused, but a flat drawing with one side of zero length is accepted.
  if (e.maxX < e.minX || e.maxY < e.minY || (e.maxX == e.minX && e.maxY == e.minY)) return std::nullopt;
  return e;
}

std::optional<DxfExtents> DrawnExtents(const DxfDocument& doc, int32_t maxDepth) {
  ExtentsVisitor visitor;
  WalkDxfDrawing(doc, maxDepth, visitor);
  return visitor.extents;
}

DxfAffine FitDxfExtents(const DxfExtents& e, const Rect& target) {
  const double dx = e.maxX - e.minX, dy = e.maxY - e.minY;
  const double sx = dx > 0 ? (static_cast<double>(target.xmax) - target.xmin) / dx : 0;
  const double sy = dy > 0 ? (static_cast<double>(target.ymax) - target.ymin) / dy : 0;
  // The smaller scale makes both sides fit. A side of zero length has scale 0, so the larger one
  // picks the other side's.
  double s = dx > 0 && dy > 0 ? std::min(sx, sy) : std::max(sx, sy);
  if (!(s > 0) || !std::isfinite(s)) s = 1;
  // Puts (minX, maxY) at the target's (xmin, ymin). Extents of 10 by 5 from the origin in a 1440
  // square at 0 give s = 144, so (10, 0) lands on (1440, 720).
  return {s, 0, 0, -s, target.xmin - s * e.minX, target.ymin + s * e.maxY};
}

}  // namespace penmoor
