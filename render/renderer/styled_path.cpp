// A path with styles: solid parts go to the back end's DrawPath in one
// call, special fills and styled lines their own ways (the patterns are
// in styled_lines.cpp).
#include "model/geometry/path.h"
#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"

namespace penmoor {

void CRenderer::DrawStyledPath(const Path& path, const LineStyle* line, const FillStyle* fill) {
  if (path.count < 2) return;
  const LineStyle* solidLine = line && !IsStyledLine(*line) ? line : nullptr;
  const FillStyle* solidFill = nullptr;
  if (fill) {
    if (IsSpecialFill(*fill)) {
      DrawSpecialFill(&path, nullptr, *fill);
    } else {
      solidFill = fill;
    }
  }
  if (solidLine || solidFill) DrawPath(path, solidLine, solidFill);
  if (line && IsStyledLine(*line)) StrokeStyledPath(path, *line);
}

}  // namespace penmoor
