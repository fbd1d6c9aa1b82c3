// The line patterns a styled line is drawn with. Each lays its pattern
// out along a path in view twips and draws it as solid strokes or filled
// dots; random choices are seeded from the path's first point, so a line
// looks the same every time it is drawn.
#pragma once

#include <algorithm>
#include <cstdint>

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
void StrokeRaggedLine(CRenderer& renderer, const Path& path, const LineStyle& line);
void StrokeStippledLine(CRenderer& renderer, const Path& path, const LineStyle& line);
void StrokeHatchedLine(CRenderer& renderer, const Path& path, const LineStyle& line);

// The drawing clip grown by margin on every side: pattern pieces whose
// centre lies outside it cannot reach the device.
Rect VisibleArea(const CRenderer& renderer, int32_t margin);

// A style parameter held in [lo, hi].
inline int32_t Clamp(int32_t lo, int32_t v, int32_t hi) { return std::clamp(v, lo, hi); }

}  // namespace penmoor
