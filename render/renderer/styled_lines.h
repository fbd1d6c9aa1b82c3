// The line patterns a styled line is drawn with. Each lays its pattern
// out along a path in view twips and draws it as solid strokes or filled
// dots; random choices are seeded from the path's first point, so a line
// looks the same every time it is drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "model/geometry/path.h"
#include "model/planar/styles.h"

namespace penmoor {

class CRenderer;

void StrokeDashedLine(CRenderer& renderer, const Path& path, const LineStyle& line);
void StrokeDottedLine(CRenderer& renderer, const Path& path, const LineStyle& line);

// A dotted line's dots: their radius and the distance between their
// centres along the path, in the line's twips.
struct DotLayout {
  int32_t radius;
  int32_t spacing;
};
DotLayout DottedLineLayout(const LineStyle& line);

// A stippled line's dots: one of its kStippleBlobCount blob shapes (made
// at radius kStippleBlobRadius), scaled (16.16) and placed; only dots
// that can reach the drawing clip are visited.
inline constexpr int kStippleBlobCount = 4;
inline constexpr int32_t kStippleBlobRadius = 1024;
struct StippleDot {
  int shape;
  int32_t scale;
  Point at;
};
void LayOutStippledLine(const CRenderer& renderer, const Path& path, const LineStyle& line,
                        Path (&blobs)[kStippleBlobCount], const std::function<void(const StippleDot&)>& visit);

// A hatched line's strokes, each a curve across the path, drawn
// HatchedLineWidth twips wide; only strokes that can reach the drawing
// clip are visited.
int16_t HatchedLineWidth(const LineStyle& line);
void LayOutHatchedLine(const CRenderer& renderer, const Path& path, const LineStyle& line,
                       const std::function<void(const Curve&)>& visit);
void StrokeRaggedLine(CRenderer& renderer, const Path& path, const LineStyle& line);
void StrokeStippledLine(CRenderer& renderer, const Path& path, const LineStyle& line);
void StrokeHatchedLine(CRenderer& renderer, const Path& path, const LineStyle& line);

// The drawing clip grown by margin on every side: pattern pieces whose
// centre lies outside it cannot reach the device.
Rect VisibleArea(const CRenderer& renderer, int32_t margin);

// A style parameter held in [lo, hi].
inline int32_t Clamp(int32_t lo, int32_t v, int32_t hi) { return std::clamp(v, lo, hi); }

}  // namespace penmoor
