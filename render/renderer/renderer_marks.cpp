// What a renderer draws over the drawing to show the editing state: the
// selection frame, shading and handles.
#include "model/geometry/path.h"
#include "render/renderer/renderer.h"
#include "render/raster/color_record.h"

namespace penmoor {
namespace {

inline constexpr uint32_t kBlack = 0xFF000000;
// Negative line widths are device pixels: the frame stays 2 pixels wide
// at every zoom.
inline constexpr int16_t kFrameWidth = -2;

// Half the span of a handle, pixels: 11, 9 or 7 pixels across.
int32_t HandleHalfSpan(uint32_t flags) {
  if (flags & HandleFlags::Large) return 5;
  if (flags & HandleFlags::White) return 4;
  return 3;
}

HandleBrush HandleBrushOf(uint32_t flags) {
  if (flags & HandleFlags::Hollow) return HandleBrush::Hollow;
  if (flags & HandleFlags::White) return HandleBrush::White;
  return HandleBrush::Black;
}

}  // namespace

void CRenderer::DrawSelectionFrame(const Rect& drawing) {
  Path frame;
  if (MakeRectPath(frame, drawing) != 0) return;
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = kBlack;
  line.width = kFrameWidth;
  line.renderMode = (flagsA & RenderFlagsA::FullDrawing) ? kModeSelectedLine : kModeNormal;
  DrawStyledPath(frame, &line, nullptr);
}

void CRenderer::ShadeRect(const Rect& drawing) {
  if (!dc) return;
  FlushRaster();
  Rect device;
  Matrix::TransformRect(currentMatrix, drawing, device);
  RECT rect;
  Rect::ToRECT(device, rect, true);
  dc->ShadeRect(rect);
}

void CRenderer::DrawHandle(const Point& drawing, uint32_t flags) {
  if (!dc) return;
  FlushRaster();
  Point p;
  Matrix::TransformPoint(currentMatrix, drawing, p);
  const int32_t h = HandleHalfSpan(flags);
  HandleFigure figure;
  figure.rect = {p.x - h, p.y - h, p.x + h, p.y + h};
  figure.penWidth = (flags & HandleFlags::Large) ? 2 : 1;
  figure.brush = HandleBrushOf(flags);
  figure.ellipse = (flags & HandleFlags::ShapeMask) == HandleFlags::Circle;
  const Rect span{p.x - h, p.x + h, p.y - h, p.y + h};
  Rect::Union(drawnBounds, span, drawnBounds);
  dc->DrawHandle(figure);
}

}  // namespace penmoor
