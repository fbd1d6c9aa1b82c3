// The outlines of DXF entities in the file's own coordinates: straight
// pieces and circular arcs as quadratic pieces of at most 45 degrees, so
// that any affine map of the entries is the map of the outline.
#pragma once

#include <vector>

#include "render/interchange/dxf_document.h"

namespace penmoor {

struct DxfPathEntry {
  double x, y;
  bool isControl;
};

// Appends the arc about (cx, cy) from start over sweep degrees
// (anticlockwise when positive), its first point included.
void AppendDxfArc(double cx, double cy, double radius, double start, double sweep,
                  std::vector<DxfPathEntry>& out);

// The outline of a LINE, CIRCLE, ARC or POLYLINE (empty for others and
// for circles and arcs without a positive radius). Bulges of chords not
// longer than minChord stay straight.
std::vector<DxfPathEntry> DxfOutline(const DxfEntity& entity, double minChord);

}  // namespace penmoor
