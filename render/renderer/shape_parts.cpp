// Shared pieces of the shape drawing operations.
#include "render/renderer/shape_parts.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "render/raster/color_record.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Converts between the map's units and the renderer's, adapts styles to the renderer's flags, and
// feeds half-edge curves to a scan converter. The margin helpers bound how far outside the clip
// geometry is still looked at. SendLoopBoundary ties the curve helpers together, turning each
// half-edge into twips before sending it.
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;

int32_t ToMapUnits(int64_t twips, int64_t margin) {
  // The sum is taken in 64 bits and clamped afterwards, so a far-off clip cannot wrap round.
  const int64_t v = twips * kMapUnitsPerTwip + margin;
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN + 1, INT32_MAX));
}

}  // namespace

Rect VisibleMapArea(const Rect& drawingClip, int32_t margin) {
  // Growing an empty clip by the margin could turn it into a real area.
  if (Rect::IsEmpty(drawingClip)) return drawingClip;
  return {ToMapUnits(drawingClip.xmin, -int64_t{margin}), ToMapUnits(drawingClip.xmax, margin),
          ToMapUnits(drawingClip.ymin, -int64_t{margin}), ToMapUnits(drawingClip.ymax, margin)};
}

double LargestStretch(const Matrix& m) {
  // The larger singular value of [a c; b d], from its squared norm and
  // determinant.
  constexpr double kOne = kFixedOne;
  const double a = m.a / kOne, b = m.b / kOne, c = m.c / kOne, d = m.d / kOne;
  const double squares = a * a + b * b + c * c + d * d;
  const double det = a * d - b * c;
  // A scale of 2 by 3 gives squares 13 and det 6, so the root is 5 and the result sqrt(18 / 2) =
  // 3. For a pure rotation the difference is zero, and max keeps rounding from making it negative.
  return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * det * det))) / 2);
}

int32_t DevicePixelsInMap(const CRenderer& renderer, double pixels, int32_t atMost) {
  const double mapUnits = pixels * LargestStretch(renderer.inverseMatrix) * kMapUnitsPerTwip;
  // Comparing before the cast keeps large values out of int32. Rounding up keeps the margin from
  // falling short.
  return mapUnits >= atMost ? atMost : static_cast<int32_t>(std::ceil(mapUnits));
}

void AdjustFillForFlags(const CRenderer& renderer, bool selected, FillStyle& fill) {
  // The first matching flag wins, so dimming overrides selection. With none matching, the style
  // keeps its own mode.
  if (renderer.flagsA & RenderFlagsA::Dimmed) {
    fill.renderMode = kModeDimmed;
  } else if (renderer.flagsB & RenderFlagsB::AllSelected) {
    fill.renderMode = kModeSelected;
  } else if ((renderer.flagsB & RenderFlagsB::ShowSelection) && selected) {
    fill.renderMode = kModeSelected;
  }
  if (renderer.flagsA & RenderFlagsA::BlackAndWhite) {
    fill.kind = kFillSolid;
    // Black and 0 stay as they are; 0xFF336699, for instance, becomes white.
    if (fill.colour != kBlack && fill.colour != 0) fill.colour = kWhite;
  }
}

void AdjustLineForFlags(const CRenderer& renderer, bool selected, LineStyle& line) {
  if (renderer.flagsA & RenderFlagsA::Dimmed) {
    line.renderMode = kModeDimmed;
  } else if (renderer.flagsB & RenderFlagsB::AllSelected) {
    line.renderMode = kModeSelectedLine;
  } else if (renderer.flagsB & RenderFlagsB::ShowSelection) {
    // Unlike a fill, an unselected line has its mode reset to normal here.
    line.renderMode = selected ? kModeSelectedLine : kModeNormal;
  }
  if (renderer.flagsA & RenderFlagsA::BlackAndWhite) line.colour = kBlack;
}

void TwipsCurveOf(const HalfEdge& half, Curve& out) {
  Curve mapCurve;
  GetHalfEdgeCurve(half, mapCurve);
  Curve::Shift(mapCurve, -kMapFracBits, out);
}

void SendCurve(CScanConverter& converter, const Curve& twips) {
  // Only the end is sent, so the curve must start where the chain currently stands.
  if (twips.isLine) {
    converter.LineTo(twips.end);
  } else {
    converter.CurveTo(twips.control, twips.end);
  }
}

void SendLoopBoundary(CScanConverter& converter, Loop& loop, int32_t stamp) {
  HalfEdge* h = loop.firstHalf;
  Curve c;
  TwipsCurveOf(*h, c);
  converter.MoveTo(c.start);
  // The stamp ends the walk on returning to the first half-edge, so it must be one these
  // half-edges do not carry yet. If the first already has it, only the MoveTo is sent.
  while (h->visit != stamp) {
    h->visit = stamp;
    TwipsCurveOf(*h, c);
    SendCurve(converter, c);
    h = NextHalfEdgeOnFace(*h);
  }
}

}  // namespace penmoor
