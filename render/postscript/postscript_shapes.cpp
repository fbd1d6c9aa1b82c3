// CPostScriptRenderer's paths, regions and styled lines.
#include <utility>

#include "model/planar/loops.h"
#include "render/postscript/postscript_renderer.h"
#include "render/renderer/path_walker.h"
#include "render/renderer/shape_ops.h"
#include "render/renderer/style_kinds.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {
namespace {

// Regions whose outline would take more points than this (a curve
// weighing kRegionCurveWeight) go in bands.
constexpr int32_t kMaxRegionPoints = 800;
constexpr int32_t kRegionCurveWeight = 8;

// Twips, as the screen's dotted lines have them.
constexpr int32_t kMinDotRadius = 5;
constexpr int32_t kMaxDotRadius = 200;
constexpr int32_t kMinDotSpacing = 5;
constexpr int32_t kMaxDotSpacing = 400;

}  // namespace

void CPostScriptRenderer::DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) {
  if (measuring || path.count < 2) return;
  const bool placed = !Matrix::IsIdentity(lineWidthMatrix);
  if (placed) {
    Write("GS\n");
    WriteMatrix(lineWidthMatrix);
  }
  if (fill) {
    WritePath(path);
    SetColor(fill->colour);
    Write("F\n");
  }
  if (line && line->width > 0) {
    WritePath(path);
    SetColor(line->colour);
    WriteInt(line->width);
    Write(" S\n");
  }
  if (placed) Write("GR\n");
}

void CPostScriptRenderer::FillRegion(Loop* loop, const FillStyle& fill) {
  if (measuring || loop == nullptr) return;
  if (IsSpecialFill(fill)) {
    DrawSpecialFill(nullptr, loop, fill);
    return;
  }
  if (!fillingBands_ && RegionPointsExceed(*loop, kMaxRegionPoints, kRegionCurveWeight)) {
    const bool outer = std::exchange(fillingBands_, true);
    FillRegionInBands(*this, *loop, fill);
    fillingBands_ = outer;
    return;
  }
  const bool placed = !Matrix::IsIdentity(lineWidthMatrix);
  Write("GS\n");
  if (placed) WriteMatrix(lineWidthMatrix);
  auto outline = [this](const Loop& boundary) {
    Path path;
    if (AppendLoopToPath(boundary, path) == 0) WritePath(path);
  };
  outline(*loop);
  for (const Loop* hole = loop->firstChild; hole; hole = hole->next) outline(*hole);
  SetColor(fill.colour);
  Write("F\nGR\n");
}

void CPostScriptRenderer::StrokeStyledPath(const Path& path, const LineStyle& line) {
  if (measuring) return;
  // The base places a transformed path and comes back here without an
  // object matrix.
  if (line.kind == kLineDotted && !objectMatrixApplied) {
    WriteDottedLine(path, line);
  } else {
    CRenderer::StrokeStyledPath(path, line);
  }
}

// One dot procedure, then one call of it per dot along the path.
void CPostScriptRenderer::WriteDottedLine(const Path& path, const LineStyle& line) {
  const int32_t r = Clamp(kMinDotRadius, line.width / 2, kMaxDotRadius);
  const int32_t spacing = Clamp(kMinDotSpacing, line.params[0] + 2 * r, kMaxDotSpacing);
  Path dot;
  if (MakeEllipsePath(dot, {-r, r, -r, r}) != 0) return;
  Write("save\n");
  WriteMatrix(lineWidthMatrix);
  Write("/d {GS TL\n");
  WritePath(dot);
  SetColor(line.colour);
  Write("F GR} bd\n");
  const Rect visible = VisibleArea(*this, r);
  PathWalker walker;
  for (walker.Init(path); !walker.atEnd; walker.Advance(spacing)) {
    const Point& p = walker.Position();
    if (Rect::ContainsPoint(visible, p)) WriteFormat("%d %d d\n", p.x, p.y);
  }
  Write("restore\n");
}

}  // namespace penmoor
