// The grid over the page: lines at the document's spacing, thinned out
// at small zooms, never along the page's own top and left edges.
#include "editing/view/grid_lines.h"
#include "editing/view/tablo_view.h"
#include "model/geometry/path.h"
#include "render/renderer/renderer.h"

namespace penmoor {

namespace {

void DrawLine(CRenderer& renderer, Point from, Point to, const LineStyle& style) {
  Path line;
  if (Path::AppendPoint(line, from) != 0 || Path::AppendPoint(line, to) != 0) return;
  renderer.DrawStyledPath(line, &style, nullptr);
}

}  // namespace

void CTabloView::DrawGrid(CRenderer& renderer, int32_t xSpacing, int32_t ySpacing, Point origin,
                          const LineStyle& style) {
  const int64_t minSpacing = MinGridSpacing(unitsPerPixel_);
  const Rect& clip = renderer.drawingClip;
  const int32_t ys = ThinGridSpacing(ySpacing, minSpacing);
  for (int32_t y : GridLinePositions(clip.ymin, clip.ymax, origin.y, ys)) {
    DrawLine(renderer, Point{clip.xmin, y}, Point{clip.xmax, y}, style);
  }
  const int32_t xs = ThinGridSpacing(xSpacing, minSpacing);
  for (int32_t x : GridLinePositions(clip.xmin, clip.xmax, origin.x, xs)) {
    DrawLine(renderer, Point{x, clip.ymin}, Point{x, clip.ymax}, style);
  }
}

}  // namespace penmoor
