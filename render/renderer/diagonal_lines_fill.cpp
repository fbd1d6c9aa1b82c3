// Diagonal and cross hatch lines: wavy lines 80 twips apart in pattern
// space (the fill matrix places and turns them). Each line is made of
// curves through points jittered from seeds of their own coordinates, so
// the lines stay put when the view scrolls.
#include "model/geometry/random16.h"
#include "model/geometry/units.h"
#include "render/renderer/banded_edge_index.h"
#include "render/renderer/hatch_fill.h"
#include "render/renderer/renderer.h"
#include "render/renderer/segment_stroker.h"

namespace penmoor {
namespace {

// Pattern twips.
inline constexpr int32_t kLineSpacing = 80;
inline constexpr int32_t kHalfStep = kLineSpacing / 2;
inline constexpr int32_t kWaveHeight = 20;
// Each row starts this many steps left of the area, so that the first
// stroke drawn already has the two points before it.
inline constexpr int32_t kLeadSteps = 3;
// The second set of cross hatch lines is turned by 30 degrees.
inline constexpr int32_t kCrossAngle = 0x1E0000;

int32_t WaveY(int32_t y, int32_t x) {
  Random16 rng;
  Random16::SeedFromInt(rng, x);
  return y + Random16::Next(rng, kWaveHeight);
}

// One wavy line at height y across the tested area.
void StrokeWavyLine(const BandedEdgeIndex& index, const FillStyle& fill, int32_t y, SegmentStroker& stroker) {
  const Rect& area = index.Area();
  Random16 row;
  Random16::SeedFromInt(row, y);
  int32_t x = GridStart(area.xmin, kLineSpacing) - kLeadSteps * kLineSpacing + Random16::Next(row, kLineSpacing);
  int32_t before2 = 0, before1 = 0;
  for (int k = 0; x <= area.xmax; x += kLineSpacing, ++k) {
    const int32_t here = WaveY(y, x);
    if (k >= kLeadSteps) {
      Curve stroke;
      Curve::Set({x - kHalfStep, (before2 + before1) / 2}, {x, before1}, {x + kHalfStep, (before1 + here) / 2},
                 stroke);
      KeepHatchStroke(index, stroke, fill, stroker);
    }
    before2 = before1;
    before1 = here;
  }
}

void DrawLinesInPatternSpace(CRenderer& renderer, const Path* path, Loop* loop,
                             const FillStyle& fill, const Matrix& pattern,
                             SegmentStroker& stroker) {
  RenderState saved;
  renderer.SaveState(saved);
  renderer.ConcatMatrix(pattern);
  Matrix toPattern;
  Matrix::Invert(pattern, toPattern);
  BandedEdgeIndex index;
  index.Init(loop, path, kLineSpacing, renderer.drawingClip, &toPattern);
  const Rect& area = index.Area();
  if (!Rect::IsEmpty(area)) {
    const int32_t top = GridStart(area.ymin, kLineSpacing);
    StrokeRows(renderer.scanConverter, GridRows(area.ymin, area.ymax, kLineSpacing), stroker,
               [&](int32_t k, SegmentStroker& part) { StrokeWavyLine(index, fill, top + k * kLineSpacing, part); });
  }
  stroker.Flush();
  renderer.RestoreState(saved);
}

}  // namespace

void FillDiagonalLines(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill) {
  FillHatchBackground(renderer, path, loop, fill);
  SegmentStroker stroker(renderer, HatchLine(fill));
  DrawLinesInPatternSpace(renderer, path, loop, fill, fill.matrix, stroker);
}

void FillCrossHatchLines(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill) {
  FillHatchBackground(renderer, path, loop, fill);
  SegmentStroker stroker(renderer, HatchLine(fill));
  DrawLinesInPatternSpace(renderer, path, loop, fill, fill.matrix, stroker);
  Matrix turn, turned;
  Matrix::SetRotation(kCrossAngle, turn);
  Matrix::Concat(turn, fill.matrix, turned);
  DrawLinesInPatternSpace(renderer, path, loop, fill, turned, stroker);
}

}  // namespace penmoor
