/*
 * Collects rects in a fixed array; the 25th non-empty one folds all into rects[0], leaving 23
 * slots for later pieces.
 */
#include "model/planar/rect_pieces.h"

namespace penmoor {

void RectPieces::Add(const Rect& r) {
  if (Rect::IsEmpty(r)) return;
  if (count < kCapacity) {
    rects[count++] = r;
    return;
  }
  Rect box = r;
  for (int i = 0; i < count; ++i) Rect::Union(box, rects[i], box);
  rects[0] = box;
  count = 1;
}

void RectPieces::AddAll(const RectPieces& other) {
  for (int i = 0; i < other.count; ++i) Add(other.rects[i]);
}

}  // namespace penmoor
