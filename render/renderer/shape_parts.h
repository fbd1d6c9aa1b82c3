// Pieces the shape drawing operations share: the visible area in map
// units, styles adjusted for the renderer's flags, half-edges in twips,
// and the loop boundaries sent to a scan converter.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// drawingClip in map units grown by margin on every side, held inside
// int32 however far out the clip reaches.
Rect VisibleMapArea(const Rect& drawingClip, int32_t margin);
// How far `pixels` device pixels reach in the map, in map units, along
// the direction the renderer's matrix stretches most; at most atMost.
int32_t DevicePixelsInMap(const CRenderer& renderer, double pixels, int32_t atMost);
// The largest factor the matrix's linear part stretches a length by.
double LargestStretch(const Matrix& m);

// A working copy of a style for the renderer's flags: dimmed, selected,
// black and white.
void AdjustFillForFlags(const CRenderer& renderer, bool selected, FillStyle& fill);
void AdjustLineForFlags(const CRenderer& renderer, bool selected, LineStyle& line);

// The half-edge's curve in twips, oriented away from its start vertex.
void TwipsCurveOf(const HalfEdge& half, Curve& out);

// LineTo or CurveTo for the curve (twips) on the open chain.
void SendCurve(CScanConverter& converter, const Curve& twips);
// MoveTo the loop's start, then its half-edges, each once.
void SendLoopBoundary(CScanConverter& converter, Loop& loop, int32_t stamp);

// Fills every visible face of a map of bands with the one fill given.
void FillBandLoops(PlanarMap& bands, CRenderer& renderer, const FillStyle& fill);

}  // namespace penmoor
