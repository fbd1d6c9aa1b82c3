/*
 * Maps client pixels to document twips through the view's own inverse matrix.
 */
#include "editing/toolbox/pencil_view.h"

namespace penmoor {

Point DocPointOf(const CTabloView& view, QPoint client) {
  Point doc;
  Matrix::TransformPoint(view.ClientToDocMatrix(), Point{client.x(), client.y()}, doc);
  return doc;
}

}  // namespace penmoor
