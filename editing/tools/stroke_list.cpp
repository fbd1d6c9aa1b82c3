/*
 * Cuts a long pen stroke into chained buffers while points come in, and joins the pieces again
 * through continuesPrevious when the strokes are grouped.
 */
#include "editing/tools/stroke_list.h"

namespace penmoor {

StrokeList::StrokeList() { strokes_.emplace_back(); }

int StrokeList::AppendPoint(const Point& p) {
  Stroke* stroke = &Current();
  if (stroke->count >= kPointBufferMaxPoints) {
    const Point last = stroke->points[stroke->count - 1];
    if (last == p) return 0;  // a repeat adds nothing, full or not
    stroke = &strokes_.emplace_back();
    stroke->continuesPrevious = true;
    if (PointBuffer::Append(*stroke, last) != 0) return -1;
  }
  return PointBuffer::Append(*stroke, p);
}

void StrokeList::EndStroke() {
  if (Current().count > 0) strokes_.emplace_back();
}

std::vector<StrokeList::PenDown> StrokeList::PenDowns() const {
  std::vector<PenDown> penDowns;
  for (const Stroke& stroke : strokes_) {
    if (stroke.count == 0) continue;
    // A continuation extends the latest group; the empty check opens one when there is none, since
    // back() needs an element.
    if (!stroke.continuesPrevious || penDowns.empty()) penDowns.emplace_back();
    penDowns.back().push_back(&stroke);
  }
  return penDowns;
}

}  // namespace penmoor
