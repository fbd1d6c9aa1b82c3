// CPostScriptRenderer's paths, regions and styled lines.
#include <utility>

#include "model/planar/loops.h"
#include "render/postscript/postscript_renderer.h"
#include "render/raster/color_record.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "render/renderer/path_walker.h"
#include "render/renderer/shape_ops.h"
#include "render/renderer/style_kinds.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {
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
  // As large a region as a printer's own paths take at once.
  if (!fillingBands_ && RegionPointsExceed(*loop, kMaxRegionPathPoints, kRegionCurveWeight)) {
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
  // object matrix; it draws selected patterned lines plain.
  if (objectMatrixApplied || line.renderMode == kModeSelectedLine) {
    CRenderer::StrokeStyledPath(path, line);
    return;
  }
  switch (line.kind) {
    case kLineDotted: WriteDottedLine(path, line); break;
    case kLineStipple: WriteStippledLine(path, line); break;
    case kLineHatched: WriteHatchedLine(path, line); break;
    default: CRenderer::StrokeStyledPath(path, line); break;
  }
}

// One dot procedure, then one call of it per dot along the path.
void CPostScriptRenderer::WriteDottedLine(const Path& path, const LineStyle& line) {
  const auto [r, spacing] = DottedLineLayout(line);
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

// Four blob procedures, then a scaled call of one per dot. The blobs are
// made before the first dot is laid out, so they are defined there.
void CPostScriptRenderer::WriteStippledLine(const Path& path, const LineStyle& line) {
  Write("save\n");
  WriteMatrix(lineWidthMatrix);
  Path blobs[kStippleBlobCount];
  bool defined = false;
  LayOutStippledLine(*this, path, line, blobs, [&](const StippleDot& dot) {
    for (int n = kStippleBlobCount - 1; n >= 0 && !defined; --n) {
      WriteFormat("/d%d {GS TL dup scale\n", n);
      WritePath(blobs[n]);
      SetColor(line.colour);
      Write("F GR} bd\n");
    }
    defined = true;
    WriteFixed(dot.scale);
    WriteFormat(" %d %d d%d\n", dot.at.x, dot.at.y, dot.shape);
  });
  Write("restore\n");
}

// One stroke procedure, then each hatch as a path stroked by it.
void CPostScriptRenderer::WriteHatchedLine(const Path& path, const LineStyle& line) {
  Write("save\n/s {stroke} bd\n");
  WriteMatrix(lineWidthMatrix);
  SetColor(line.colour);
  WriteFormat("%d setlinewidth\n", HatchedLineWidth(line));
  LayOutHatchedLine(*this, path, line, [this](const Curve& hatch) {
    WritePoint(hatch.start);
    Write("M ");
    WriteCurve(hatch);
    Write(" s\n");
  });
  Write("restore\n");
}

}  // namespace penmoor
