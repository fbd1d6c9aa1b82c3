// The outline of the caret or the selection in device pixels, which the
// view inverts.
#include <algorithm>
#include <vector>

#include "model/text/pic_text.h"
#include "render/renderer/renderer.h"

namespace penmoor {

void CPicText::BuildHighlightRegion(CRenderer& renderer, HighlightRegion& out) const {
  EnsureLayout();
  out.points.clear();
  if (lines.empty()) return;
  RenderState state;
  renderer.SaveState(state);
  renderer.ConcatObjectMatrix(matrix);
  // Asked for once the text's matrix is in, because px is added to text coordinates below.
  const int32_t px = renderer.GetPixelSize();

  std::vector<Point> polygon;
  if (selStart == selEnd) {
    const int32_t x = CaretX(selStart);
    const TextLine& line = lines[LineHolding(selStart)];
    const int32_t top = line.baseline - line.ascent;
    const int32_t bottom = line.baseline + line.descent;
    polygon = {{x - px, top}, {x - px, bottom}, {x + px, bottom}, {x + px, top}};
  } else {
    std::vector<Point> right;
    // Left edges go into polygon from the top down and right edges into right, so a single outline
    // covers all the selected lines.
    for (int32_t li = LineHolding(selStart); li < LineCount(); ++li) {
      const TextLine& line = lines[li];
      const int32_t lineEnd = line.first + line.count;
      if (line.first >= selEnd) break;
      const int32_t top = line.baseline - line.ascent;
      // The spacing is filled only where the selection runs on, so the box meets the top of the
      // next line.
      const int32_t bottom = line.baseline + line.descent + (selEnd > lineEnd ? line.spacing : 0);
      const int32_t x1 = PenX(line, std::max(selStart, line.first));
      // A selected paragraph mark has no width; two pixels keep it visible.
      const int32_t x2 = std::max(PenX(line, std::min(selEnd, lineEnd)), x1 + 2 * px);
      polygon.push_back({x1, top});
      polygon.push_back({x1, bottom});
      right.push_back({x2, top});
      right.push_back({x2, bottom});
    }
    // Reversed, the right edges lead from the last line's bottom back up to the first line's top.
    polygon.insert(polygon.end(), right.rbegin(), right.rend());
  }
  out.points.reserve(polygon.size());
  for (const Point& p : polygon) {
    Point device;
    // Must run before RestoreState, while currentMatrix still includes the text's matrix.
    Matrix::TransformPoint(renderer.currentMatrix, p, device);
    out.points.push_back(device);
  }
  renderer.RestoreState(state);
}

}  // namespace penmoor
