// StrokeStyledPath: a styled line laid out in view twips, so that an
// object's own scaling does not stretch its pattern, then drawn by the
// pattern of its kind.
#include "render/renderer/styled_lines.h"

#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/color_record.h"

namespace penmoor {
namespace {

// Dots, stipples and hatches of a selected line would hide the selection
// pattern; the line is drawn plain instead.
bool DrawnPlainWhenSelected(uint8_t kind) {
  return kind == kLineDotted || kind == kLineStipple || kind == kLineHatched;
}

}  // namespace

Rect VisibleArea(const CRenderer& renderer, int32_t margin) {
  Rect area = renderer.drawingClip;
  if (!Rect::IsEmpty(area)) Rect::Inset(-margin, area);
  return area;
}

void CRenderer::StrokeStyledPath(const Path& path, const LineStyle& line) {
  if (objectMatrixApplied) {
    Path placed;
    if (Path::Copy(path, placed) != 0) return;
    Path::Transform(placed, objectMatrix);
    RenderState saved;
    SaveState(saved);
    objectMatrixApplied = false;
    Matrix::SetIdentity(objectMatrix);
    currentMatrix = lineWidthMatrix;
    UpdateTransform();
    StrokeStyledPath(placed, line);
    RestoreState(saved);
    return;
  }
  const LineStyle solid = SolidLineLike(line);
  if (line.renderMode == kModeSelectedLine && DrawnPlainWhenSelected(line.kind)) {
    DrawStyledPath(path, &solid, nullptr);
    return;
  }
  switch (line.kind) {
    case kLineDashed:
      StrokeDashedLine(*this, path, line);
      break;
    case kLineDotted:
      StrokeDottedLine(*this, path, line);
      break;
    case kLineRagged:
      StrokeRaggedLine(*this, path, line);
      break;
    case kLineStipple:
      StrokeStippledLine(*this, path, line);
      break;
    case kLineHatched:
      StrokeHatchedLine(*this, path, line);
      break;
    default:
      DrawPath(path, &solid, nullptr);
      break;
  }
}

}  // namespace penmoor
