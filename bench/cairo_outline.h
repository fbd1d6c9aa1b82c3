// Captured device geometry as cairo takes it, for the benchmarks that set
// cairo beside our renderers.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "bench/device_capture.h"

namespace penmoor::bench {

// A style colour's channel (shift 0 red, 8 green, 16 blue) as cairo takes it.
inline double Channel(uint32_t colour, int shift) { return (colour >> shift & 0xFF) / 255.0; }

inline void CairoAppend(cairo_t* cr, const DeviceOutline& o) {
  cairo_move_to(cr, o.start.x, o.start.y);
  DevicePoint at = o.start;
  for (const DevicePiece& p : o.pieces) {
    if (p.curve) {
      // The quadratic as a cubic: controls two thirds of the way to its control.
      cairo_curve_to(cr, at.x + 2.0 / 3 * (p.control.x - at.x), at.y + 2.0 / 3 * (p.control.y - at.y),
                     p.end.x + 2.0 / 3 * (p.control.x - p.end.x), p.end.y + 2.0 / 3 * (p.control.y - p.end.y),
                     p.end.x, p.end.y);
    } else {
      cairo_line_to(cr, p.end.x, p.end.y);
    }
    at = p.end;
  }
  if (o.closed) cairo_close_path(cr);
}

}  // namespace penmoor::bench
