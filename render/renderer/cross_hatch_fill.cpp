// Ragged cross hatch: short curved strokes on a grid, leaning alternately
// one way and the other, each jittered from its own seed so the pattern
// stays put when the view scrolls.
#include "model/geometry/random16.h"
#include "render/renderer/banded_edge_index.h"
#include "render/renderer/hatch_fill.h"
#include "render/renderer/renderer.h"
#include "render/renderer/segment_stroker.h"

namespace penmoor {
namespace {

// Twips: rows 160 apart, strokes every 80 along a row, 160 across,
// their centres 20 above or below the row, their points jittered by 40.
inline constexpr int32_t kRowSpacing = 160;
inline constexpr int32_t kColumnSpacing = 80;
inline constexpr int32_t kHalfSpan = 80;
inline constexpr int32_t kCentreOffset = 20;
inline constexpr int32_t kPointJitter = 40;

void StrokeRow(const BandedEdgeIndex& index, const FillStyle& fill, int32_t y, SegmentStroker& stroker) {
  const Rect& area = index.Area();
  int c = 0;
  for (int32_t x = GridStart(area.xmin, kRowSpacing); x <= area.xmax; x += kColumnSpacing, ++c) {
    const bool even = (c & 1) == 0;
    const Point centre{x, even ? y - kCentreOffset : y + kCentreOffset};
    if (!index.ContainsPoint(centre)) continue;
    Random16 rng;
    Random16::SeedFromPoint(rng, centre);
    const int32_t lean = even ? kHalfSpan : -kHalfSpan;
    Point a{x - kHalfSpan, centre.y - lean};
    Point m = centre;
    Point e{x + kHalfSpan, centre.y + lean};
    Random16::JitterPoint(rng, a, kPointJitter);
    Random16::JitterPoint(rng, m, kPointJitter);
    Random16::JitterPoint(rng, e, kPointJitter);
    Curve stroke;
    Curve::Set(a, m, e, stroke);
    KeepHatchStroke(index, stroke, fill, stroker);
  }
}

}  // namespace

void FillRaggedCrossHatch(CRenderer& renderer, const Path* path, Loop* loop,
                          const FillStyle& fill) {
  FillHatchBackground(renderer, path, loop, fill);
  BandedEdgeIndex index;
  index.Init(loop, path, kRowSpacing, renderer.drawingClip, nullptr);
  const Rect& area = index.Area();
  if (Rect::IsEmpty(area)) return;
  SegmentStroker stroker(renderer, HatchLine(fill));
  const int32_t top = GridStart(area.ymin, kRowSpacing);
  StrokeRows(renderer.scanConverter, GridRows(area.ymin, area.ymax, kRowSpacing), stroker,
             [&](int32_t k, SegmentStroker& part) { StrokeRow(index, fill, top + k * kRowSpacing, part); });
}

}  // namespace penmoor
