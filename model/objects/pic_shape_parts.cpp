// Floating parts: shapes lifted out of a drawing, merged back into it.
#include "model/objects/map_merge_batch.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"

namespace penmoor {

int CPicShape::MergeFloatingChildren() {
  MapMergeBatch batch(map);
  CPicObj* child = backmost;
  while (child != nullptr) {
    CPicObj* next = child->front;  // the child leaves the list below
    auto* part = dynamic_cast<CPicShape*>(child);
    if (part != nullptr && (part->flags & kObjFloating) != 0) {
      if (part->BakeTransform() != 0) return -1;
      // The merged parts stay selected.
      if (SelectAllInMap(part->map, true) != 0) return -1;
      if (batch.Add(part->map) != 0) return -1;
      part->Delete();
    }
    child = next;
  }
  return batch.Flush();
}

}  // namespace penmoor
