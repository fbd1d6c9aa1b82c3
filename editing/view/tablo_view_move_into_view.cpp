// Bringing what was just placed (an import, a paste) to where the user
// looks.
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"

namespace penmoor {

// Shifts the selection so its centre meets the centre of the visible area, unless that would carry
// it past the drawing's top or left edge.
void CTabloView::MoveSelectionIntoView() {
  Rect selection;
  GetSelectionBounds(selection);
  if (Rect::IsEmpty(selection) || TabloDoc() == nullptr) return;
  Rect visible;
  GetVisibleDocRect(visible);
  Rect drawing;
  TabloDoc()->GetBounds(drawing);
  // Summed in 64 bits, since two large int32_t coordinates could overflow.
  const auto centre = [](int32_t low, int32_t high) { return static_cast<int32_t>((int64_t{low} + high) / 2); };
  int32_t dx = centre(visible.xmin, visible.xmax) - centre(selection.xmin, selection.xmax);
  int32_t dy = centre(visible.ymin, visible.ymax) - centre(selection.ymin, selection.ymax);
  // The top left corner wins over centring: with visible 0..1000, selection 0..3000 and
  // drawing.xmin 0, dx goes from -1000 to 0.
  if (selection.xmin + dx < drawing.xmin) dx = drawing.xmin - selection.xmin;
  if (selection.ymin + dy < drawing.ymin) dy = drawing.ymin - selection.ymin;
  if (dx == 0 && dy == 0) return;
  Matrix move;
  Matrix::SetTranslation(dx, dy, move);
  TransformSelection(move, false);
}

}  // namespace penmoor
