// Radial gradients: circles around the gradient's centre, one every band
// width, the disc inside the first circle in the second colour and each
// ring in the colour at its inner radius; beyond the last circle a frame
// carries the last colour out to the region's bounds.
#include <algorithm>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "render/renderer/color_ramp.h"
#include "render/renderer/fill_context.h"
#include "render/renderer/gradient_fill.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

// The farthest corner of the bounds from the centre, capped at the
// ramp's radius.
int32_t FarthestCorner(const Rect& b) {
  int32_t r = 0;
  for (int32_t x : {b.xmin, b.xmax}) {
    for (int32_t y : {b.ymin, b.ymax}) r = std::max(r, Point::Length({x, y}));
  }
  return std::min(r, kRampEnd);
}

void AddCircle(FillContext& context, const Path& circle, int32_t scale, const Rect& visible,
               const FillStyle& inside, const FillStyle& ring) {
  PathCurveIterator it;
  Path::BeginCurves(circle, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    Curve scaled;
    Point::Scale(c.start, scale, scaled.start);
    Point::Scale(c.control, scale, scaled.control);
    Point::Scale(c.end, scale, scaled.end);
    scaled.isLine = 0;
    Rect hull;
    Curve::HullBounds(scaled, hull);
    // Arcs far outside the visible area only need to cross the same
    // scanlines; with the converter clipping, a chord does that.
    if (context.ConverterClips() && !Rect::Overlaps(hull, visible)) {
      Curve::SetLine(scaled.start, scaled.end, scaled);
    }
    // The circle runs clockwise on the page: its inside lies on the
    // right, so it is sent reversed.
    Curve reversed;
    Curve::Reverse(scaled, reversed);
    context.AddBandEdge(reversed, &inside, &ring);
  }
}

}  // namespace

void FillRadialGradient(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill) {
  FillContext context;
  Rect b;
  const Rect square{kRampStart, kRampEnd, kRampStart, kRampEnd};
  if (!StartGradient(context, renderer, path, loop, fill, square, b)) return;
  context.Begin();
  Path circle;
  MakeEllipsePath(circle, square);
  const int32_t step = GradientStep(renderer, fill);
  const int32_t rmax = FarthestCorner(b);

  FillStyle inside{};
  inside.colour = fill.secondColour;
  inside.renderMode = fill.renderMode;
  int32_t h = step;
  for (;; h += step) {
    FillStyle ring = inside;
    ring.colour =
        InterpolateColor(FixDiv(h, kRampEnd, kFixedFracBits), fill.secondColour, fill.colour);
    const Rect reach{-h, h, -h, h};
    if (Rect::Overlaps(reach, b)) {
      AddCircle(context, circle, FixDiv(h, kRampEnd, kFixedFracBits), b, inside, ring);
    }
    inside = ring;
    if (h > rmax) break;
  }
  const int32_t m = h + step;
  Path frame;
  MakeRectPath(frame, {std::min(-m, b.xmin), std::max(m, b.xmax), std::min(-m, b.ymin),
                       std::max(m, b.ymax)});
  PathCurveIterator it;
  Path::BeginCurves(frame, it);
  Curve side;
  while (PathCurveIterator::Next(it, side)) context.AddBandEdge(side, nullptr, &inside);
  context.End();
}

}  // namespace penmoor
