// The independent reference for scan-converter quality: the same outlines
// filled by cairo into an image surface, in painter's order.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "model/geometry/point.h"
#include "render/raster/scan_converter.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {

// An outline of straight segments and quadratic curves, as the scan
// converter's fill chains receive them.
struct OutlinePiece {
  bool curve;
  Point control;
  Point end;
};
struct Outline {
  Point start;
  std::vector<OutlinePiece> pieces;
};

struct ReferenceShape {
  std::vector<Outline> outlines;
  uint32_t colour;  // 0xFF000000 | B << 16 | G << 8 | R
  EdgeKind kind;    // OneSided: even-odd, NonZero: winding
};

// Fills the shapes into t (32 bits), coordinates divided by scale, curves
// flattened within tolerance pixels.
inline void CairoFill(const std::vector<ReferenceShape>& shapes, double scale, bool antiAlias, Target32& t,
                      double tolerance = 0.01) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(t.pixels.data()), CAIRO_FORMAT_RGB24, t.width, t.height, t.width * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, antiAlias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_set_tolerance(cr, tolerance);
  for (const ReferenceShape& s : shapes) {
    cairo_new_path(cr);
    for (const Outline& o : s.outlines) {
      double x = o.start.x / scale, y = o.start.y / scale;
      cairo_move_to(cr, x, y);
      for (const OutlinePiece& p : o.pieces) {
        const double ex = p.end.x / scale, ey = p.end.y / scale;
        if (p.curve) {
          const double cx = p.control.x / scale, cy = p.control.y / scale;
          cairo_curve_to(cr, x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), ex + 2.0 / 3 * (cx - ex),
                         ey + 2.0 / 3 * (cy - ey), ex, ey);
        } else {
          cairo_line_to(cr, ex, ey);
        }
        x = ex, y = ey;
      }
      cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, s.kind == EdgeKind::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, (s.colour & 0xFF) / 255.0, (s.colour >> 8 & 0xFF) / 255.0, (s.colour >> 16 & 0xFF) / 255.0);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

// The same shapes through the scan converter, one pass each.
inline void ScanFill(CScanConverter& sc, const std::vector<ReferenceShape>& shapes) {
  for (const ReferenceShape& s : shapes) {
    sc.AdvancePass();
    const FillStyle fill = SolidFill(s.colour);
    if (!sc.BeginFill(&fill, nullptr, s.outlines[0].start, s.kind)) continue;
    for (const Outline& o : s.outlines) {
      sc.MoveTo(o.start);
      for (const OutlinePiece& p : o.pieces) {
        if (p.curve)
          sc.CurveTo(p.control, p.end);
        else
          sc.LineTo(p.end);
      }
      sc.LineTo(o.start);
    }
  }
}

// The shapes anti-aliased into target, given in unit units a pixel.
inline void ScanFillAntiAliased(Target32& target, const std::vector<ReferenceShape>& shapes, int32_t unit) {
  CScanConverter sc(BoxOf(target.width, target.height), true, &target.dib);
  Matrix scale;
  Matrix::SetScale(0x10000 / unit, 0x10000 / unit, scale);
  sc.SetMatrix(scale, nullptr);
  ScanFill(sc, shapes);
  sc.Render();
}

}  // namespace penmoor::scantest
