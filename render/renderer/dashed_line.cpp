// Dashed lines: the path's curves cut into dash and gap lengths that
// alternate from the start, a dash first. Pieces of one dash that span
// curves join one stroke; every gap starts a new stroke.
#include "model/geometry/curve.h"
#include "render/renderer/curve_points.h"
#include "render/renderer/renderer.h"
#include "render/renderer/segment_stroker.h"
#include "render/renderer/style_kinds.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {

void StrokeDashedLine(CRenderer& renderer, const Path& path, const LineStyle& line) {
  const int32_t dash = line.params[0];
  const int32_t gap = line.params[1];
  if (dash <= 0 || gap <= 0) {
    // No pattern can advance: the line shows as the solid line it is.
    const LineStyle solid = SolidLineLike(line);
    renderer.DrawStyledPath(path, &solid, nullptr);
    return;
  }
  SegmentStroker stroker(renderer, line);
  bool inDash = true;
  int32_t remaining = dash;
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve rest;
  while (PathCurveIterator::Next(it, rest)) {
    int32_t length = Curve::Length(rest);
    while (length >= remaining) {
      Curve piece, after;
      SplitCurveAt(rest, Curve::ParamAtLength(rest, remaining), piece, after);
      if (inDash) {
        stroker.AddCurve(piece);
        stroker.Finish();
      }
      rest = after;
      length -= remaining;
      inDash = !inDash;
      remaining = inDash ? dash : gap;
    }
    if (inDash && length > 0) stroker.AddCurve(rest);
    remaining -= length;
  }
}

}  // namespace penmoor
