// Linear and peaked gradients: horizontal bands in gradient space across
// the visible part of the region, each in the ramp's colour at its
// middle. Band boundaries lie on multiples of the band width and a band's
// colour is that of its whole width, even where the visible area cuts it:
// bands neither shift nor change colour as the view scrolls.
//
//   (xmin, y1) ◀──────────── (xmax, y1)   top: only after the last band
//       │          band          ▲
//       ▼                        │
//   (xmin, y0) ─────────────▶ (xmax, y0)   bottom: previous band | this band
#include <algorithm>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "render/renderer/color_ramp.h"
#include "render/renderer/fill_context.h"
#include "render/renderer/gradient_fill.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

// The bands reach this many device pixels beyond the region, so that its
// anti-aliased edge pixels lie inside a band.
inline constexpr int32_t kBandOverhangPixels = 4;

int32_t FloorDiv(int32_t v, int32_t step) {
  return v >= 0 ? v / step : -((-int64_t{v} + step - 1) / step);
}

Curve Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  Curve c;
  Curve::SetLine({x0, y0}, {x1, y1}, c);
  return c;
}

}  // namespace

void FillLinearGradient(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill) {
  FillContext context;
  Rect b;
  const Rect strip{INT32_MIN + 1, INT32_MAX, kRampStart, kRampEnd};  // any x
  if (!StartGradient(context, renderer, path, loop, fill, strip, b)) return;
  context.Begin();
  Rect::Inset(-kBandOverhangPixels * renderer.GetPixelSize(), b);
  const int32_t step = GradientStep(renderer, fill);
  const bool peaked = fill.kind == kFillPeakedGradient;

  FillStyle previous{}, band{};
  bool first = true;
  int32_t y0 = b.ymin;
  int32_t y1 = (FloorDiv(std::max(b.ymin, kRampStart), step) + 1) * step;
  bool pastEnd = false;  // the last band, beyond the ramp's end
  for (;;) {
    const int32_t low = pastEnd ? y0 : y1 - step;
    int32_t t = FixDiv(low + (y1 - low) / 2 - kRampStart, kRampLength, kFixedFracBits);
    if (peaked) t = PeakedRamp(t);
    band.colour = InterpolateColor(t, fill.secondColour, fill.colour);
    band.renderMode = fill.renderMode;
    context.AddBandEdge(Line(b.xmin, y0, b.xmax, y0), first ? nullptr : &previous, &band);
    context.AddBandEdge(Line(b.xmax, y0, b.xmax, y1), nullptr, &band);
    context.AddBandEdge(Line(b.xmin, y1, b.xmin, y0), nullptr, &band);
    if (y1 >= b.ymax) {
      context.AddBandEdge(Line(b.xmax, y1, b.xmin, y1), nullptr, &band);
      break;
    }
    previous = band;
    first = false;
    y0 = y1;
    // Past the ramp's end the colour no longer changes: one last band.
    pastEnd = y1 >= kRampEnd;
    y1 = pastEnd ? b.ymax : y1 + step;
  }
  context.End();
}

}  // namespace penmoor
