// What lies under a point of the edited group, and putting lifted parts
// back into its drawing before a tool edits it.
#include "editing/tools/snap_assistant.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/document/tablo_doc.h"
#include "model/objects/object_hit_query.h"
#include "model/objects/pic_shape.h"
#include "model/planar/shape_pick.h"

namespace penmoor {

CPicShape* CTabloView::EditedShape() const { return dynamic_cast<CPicShape*>(groupLink_.object); }

void CTabloView::HitTest(HitQuery& q) {
  const SnapAssistantValues assistant = CurrentSnapAssistant();
  ObjectHitQuery objectQuery;
  objectQuery.outlinesOnly = quality_ == kQualityOutlines ? 1 : 0;
  objectQuery.point = q.point;
  objectQuery.nearTolerance = unitsPerHundredth_ * assistant.tapSmall;
  objectQuery.tolerance = unitsPerHundredth_ * assistant.tapMedium;
  objectQuery.flags = q.flags;
  q.object = nullptr;
  q.fill = nullptr;
  q.edge = nullptr;
  q.vertex = nullptr;

  if (CPicObj* text = EditedText(); text != nullptr && text->HitTest(objectQuery)) {
    q.object = text;
    return;
  }
  CPicShape* group = EditedShape();
  if (group == nullptr) return;
  for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if ((child->flags & kObjLocked) != 0) continue;
    if (child->HitTest(objectQuery)) {
      q.object = objectQuery.hit != nullptr ? objectQuery.hit : child;
      return;
    }
  }
  ShapePickQuery pick{};
  Matrix::SetIdentity(pick.matrix);
  pick.point = q.point;
  pick.tolerance = objectQuery.tolerance;
  pick.secondTolerance = objectQuery.nearTolerance;
  pick.outlinesOnly = objectQuery.outlinesOnly;
  PickShapeElement(group->map, pick);
  q.fill = pick.fillLoop;
  q.edge = pick.edge;
  q.vertex = pick.vertex;
}

// With nothing floating no change opens: an empty one would still drop
// the redo list and mark the drawing modified.
void CTabloView::MergeFloatingShapes() {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr) return;
  bool floating = false;
  for (const CPicObj* child = group->frontmost; child != nullptr && !floating; child = child->back) {
    floating = (child->flags & kObjFloating) != 0;
  }
  if (!floating) return;
  RunPageChange(*page_, kChangeEdit, [group] { RequireSuccess(group->MergeFloatingChildren()); });
}

}  // namespace penmoor
