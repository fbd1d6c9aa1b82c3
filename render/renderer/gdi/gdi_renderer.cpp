// Paths, regions and colours of CGdiRenderer; text is in gdi_text.cpp.
#include "render/renderer/gdi/gdi_renderer.h"
#include "render/renderer/passthrough_section.h"

#include <utility>

#include "model/geometry/curve.h"
#include "model/planar/loops.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_conversions.h"
#include "render/renderer/point_list.h"
#include "render/renderer/shape_ops.h"
#include "render/renderer/shape_parts.h"
#include "render/renderer/style_kinds.h"

namespace penmoor {
namespace {

// Draws paths and solid regions on a device context, either as device paths or as flattened
// polygons. On the device-path side EmitPath turns curves into device points and a RunEmitter
// groups them between BeginPath and EndPath; on the other side a CPointList flattens curves
// through currentMatrix. Both call FlushRaster before they draw on the device and add the covered
// area to drawnBounds. A region with too many points is handed to FillRegionInBands along with
// this renderer, and fillingBands_ keeps the bands from being divided again.
Rect EmptyRect() {
  Rect r;
  Rect::SetEmpty(r);
  return r;
}

void JoinBounds(const Rect& bounds, Rect& into) { Rect::Union(into, bounds, into); }

// The loop, then its first child and that child's siblings (the holes).
template <class Visit>
void ForEachBoundary(Loop& region, Visit visit) {
  visit(region);
  for (Loop* hole = region.firstChild; hole; hole = hole->next) visit(*hole);
}

// Collects device points into runs of one kind and sends each run with
// the call that draws it.
class RunEmitter {
 public:
  RunEmitter(DeviceContext& dc, Rect* bounds) : dc_(dc), bounds_(bounds) {}

  void Line(const Point& p) {
    // One call draws a whole run, so waiting Bezier points go out first; Send also clears
    // beziers_, which makes this point the start of a line run.
    if (beziers_ || run_.size() >= kMaxEmitRunPoints) Send();
    run_.push_back(p);
  }
  // With the limit of 64 a run holds at most 21 curves: at 63 points another three would make 66,
  // so the run is sent and PolyBezierTo gets a multiple of three.
  void Bezier(const Point& c1, const Point& c2, const Point& end) {
    // A Bezier run holds whole curves of three points.
    if (!beziers_ || run_.size() + 3 > kMaxEmitRunPoints) Send();
    beziers_ = true;
    run_.insert(run_.end(), {c1, c2, end});
  }
  // Each call continues from the device's current position, which the run before left at its last
  // point, so runs join without repeating one.
  void Send() {
    if (!run_.empty()) {
      const auto count = static_cast<int32_t>(run_.size());
      if (beziers_) {
        dc_.PolyBezierTo(run_.data(), count);
      } else if (count == 1) {
        dc_.LineTo(run_[0]);
      } else {
        dc_.PolylineTo(run_.data(), count);
      }
      // Control points count too; a Bezier lies within the hull of its points, so the box may be
      // larger than the curve but not smaller.
      UnionPointsIntoRect(run_.data(), count, bounds_);
    }
    run_.clear();
    beziers_ = false;
  }

 private:
  DeviceContext& dc_;
  Rect* bounds_;
  std::vector<Point> run_;
  bool beziers_ = false;
};

}  // namespace

CGdiRenderer::CGdiRenderer(DeviceContext* deviceContext, const RECT* clip)
    : CRenderer(deviceContext, clip), deviceContext_(deviceContext) {}

// Both layouts keep red in the low byte, so only the top byte has to go: style red 0xFF0000FF
// becomes 0x000000FF.
COLORREF CGdiRenderer::GdiColor(uint32_t styleColour) const {
  return (styleColour & 0x00FFFFFF) | (usePaletteColors ? kPaletteColorFlag : 0);
}

int CGdiRenderer::EnableAdvancedMode() {
  const int result = deviceContext_->SetGraphicsMode(GraphicsMode::Advanced);
  if (result != 0) flagsB |= RenderFlagsB::AdvancedMode;
  return result;
}

void CGdiRenderer::EmitPath(const Path& path, Rect* bounds) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  RunEmitter emitter(*deviceContext_, bounds);
  Curve c;
  bool first = true;
  while (PathCurveIterator::Next(it, c)) {
    if (first) {
      Point start;
      Matrix::TransformPoint(currentMatrix, c.start, start);
      deviceContext_->MoveTo(start);
      if (bounds) Rect::IncludePoint(start, *bounds);
      first = false;
    }
    if (c.isLine) {
      Point end;
      Matrix::TransformPoint(currentMatrix, c.end, end);
      emitter.Line(end);
      continue;
    }
    // Mapping the control points maps the curve itself, so nothing is flattened here. The curve's
    // start is the current position and is not sent.
    CubicCurve cubic;
    Curve::ToCubic(c, cubic);
    Point c1, c2, end;
    Matrix::TransformPoint(currentMatrix, cubic.p1, c1);
    Matrix::TransformPoint(currentMatrix, cubic.p2, c2);
    Matrix::TransformPoint(currentMatrix, cubic.p3, end);
    emitter.Bezier(c1, c2, end);
  }
  // The last run is still waiting; RunEmitter has no destructor that would send it.
  emitter.Send();
}

// A negative width is taken as device units, -3 giving 3; others scale by lineWidthMatrix, not by
// currentMatrix.
int32_t CGdiRenderer::PenWidth(const LineStyle& line) const {
  if (line.width < 0) return -line.width;
  return static_cast<int16_t>(Matrix::ScaleLength(lineWidthMatrix, line.width));
}

void CGdiRenderer::DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) {
  if (path.count < 2) return;
  if (scanConverter) {
    scanConverter->DrawPath(path, line, fill, EdgeKind::OneSided);
    return;
  }
  if (redirect) {
    const PassthroughScope section(redirect);
    redirect->DrawPath(path, line, fill);
    return;
  }
  if (flagsB & RenderFlagsB::GdiPaths) {
    DrawWithDevicePath(path, line, fill);
  } else {
    DrawAsPolygons(path, line, fill);
  }
}

void CGdiRenderer::DrawWithDevicePath(const Path& path, const LineStyle* line, const FillStyle* fill) {
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  // A fill consumes the device path, so the outline builds it again.
  if (fill) {
    Rect bounds = EmptyRect();
    dc.BeginPath();
    EmitPath(path, &bounds);
    dc.EndPath();
    const Brush previous = dc.SelectBrush(Brush{BrushKind::Solid, GdiColor(fill->colour)});
    dc.FillPath();
    dc.SelectBrush(previous);
    JoinBounds(bounds, drawnBounds);
  }
  if (line) {
    Rect bounds = EmptyRect();
    dc.BeginPath();
    EmitPath(path, &bounds);
    dc.EndPath();
    const int32_t width = PenWidth(*line);
    const Pen previous = dc.SelectPen(Pen{PenStyle::InsideFrame, width, GdiColor(line->colour)});
    dc.StrokePath();
    dc.SelectPen(previous);
    // The points bound only the centre line, so a negative inset grows the box by the pen width to
    // take in the stroke.
    Rect::Inset(-width, bounds);
    JoinBounds(bounds, drawnBounds);
  }
}

void CGdiRenderer::DrawAsPolygons(const Path& path, const LineStyle* line, const FillStyle* fill) {
  CPointList list(flatness);
  list.clip = deviceClip;
  list.AddPath(path, currentMatrix);
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  if (fill) {
    list.ClosePolygon();
    const Brush previous = dc.SelectBrush(Brush{BrushKind::Solid, GdiColor(fill->colour)});
    // Polygon also strokes its edge with the current pen; the null pen leaves just the fill.
    dc.SelectPen(kNullPen);
    dc.Polygon(list.points, list.pointCount);
    dc.SelectBrush(previous);
  }
  if (line) {
    const int32_t width = PenWidth(*line);
    Rect::Inset(-width, list.bounds);
    const Pen previous = dc.SelectPen(Pen{PenStyle::InsideFrame, width, GdiColor(line->colour)});
    dc.Polyline(list.points, list.pointCount);
    dc.SelectPen(previous);
  }
  JoinBounds(list.bounds, drawnBounds);
}

void CGdiRenderer::FillRegion(Loop* region, const FillStyle& fill) {
  if (IsSpecialFill(fill)) {
    DrawSpecialFill(nullptr, region, fill);
    return;
  }
  if (scanConverter) {
    CRenderer::FillRegion(region, fill);
    return;
  }
  if (redirect) {
    const PassthroughScope section(redirect);
    redirect->FillRegion(region, fill);
    return;
  }
  if (flagsB & RenderFlagsB::GdiPaths) {
    FillRegionAsPath(*region, fill);
  } else {
    FillRegionAsPolygons(*region, fill);
  }
}

void CGdiRenderer::FillRegionInBandsOnce(Loop& region, const FillStyle& fill) {
  const bool outer = std::exchange(fillingBands_, true);
  FillRegionInBands(*this, region, fill);
  fillingBands_ = outer;
}

void CGdiRenderer::FillRegionAsPolygons(Loop& region, const FillStyle& fill) {
  CPointList list(flatness);
  list.clip = deviceClip;
  // A fresh stamp marks the half-edges walked, so each boundary ends where it meets a marked one
  // again and no marks need clearing.
  const int32_t stamp = NextVisitStamp();
  bool tooLarge = false;
  ForEachBoundary(region, [&](Loop& boundary) {
    if (tooLarge) return;
    Curve c;
    for (HalfEdge* h = boundary.firstHalf; h->visit != stamp; h = NextHalfEdgeOnFace(*h)) {
      h->visit = stamp;
      TwipsCurveOf(*h, c);
      list.AddCurve(c, currentMatrix);
    }
    list.ClosePolygon();
    // Tested after each whole boundary; exactly 2000 points still pass. ForEachBoundary cannot
    // stop early, so the flag turns the remaining visits into no-ops.
    tooLarge = list.pointCount > kMaxRegionPolygonPoints && !fillingBands_;
  });
  if (tooLarge) {
    FillRegionInBandsOnce(region, fill);
    return;
  }
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  const Brush previous = dc.SelectBrush(Brush{BrushKind::Solid, GdiColor(fill.colour)});
  dc.SelectPen(kNullPen);
  // All boundaries go in one call so that the polygon fill mode can leave the holes open; filled
  // one by one, they would be painted over.
  FillPolygons(list.points, list.polygonCounts, list.polygonCount);
  dc.SelectBrush(previous);
  JoinBounds(list.bounds, drawnBounds);
}

void CGdiRenderer::FillPolygons(const Point* points, const int32_t* counts, int32_t polygons) {
  if (polygons == 1) {
    deviceContext_->Polygon(points, counts[0]);
  } else if (polygons > 1) {
    deviceContext_->PolyPolygon(points, counts, polygons);
  }
}

void CGdiRenderer::FillRegionAsPath(Loop& region, const FillStyle& fill) {
  if (!fillingBands_ && RegionPointsExceed(region, kMaxRegionPathPoints, kRegionCurveWeight)) {
    FillRegionInBandsOnce(region, fill);
    return;
  }
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  dc.BeginPath();
  ForEachBoundary(region, [&](Loop& boundary) {
    Path outline;
    // EmitPath starts each outline with MoveTo, so the boundaries become separate figures of one
    // device path and FillPath can leave the holes open.
    if (AppendLoopToPath(boundary, outline) == 0) EmitPath(outline, &drawnBounds);
  });
  dc.EndPath();
  const Brush previous = dc.SelectBrush(Brush{BrushKind::Solid, GdiColor(fill.colour)});
  dc.FillPath();
  dc.SelectBrush(previous);
}

}  // namespace penmoor
