// Drawing a shape: background children, then its map under its matrix,
// then the other children and the selection frame.
#include "model/objects/pic_shape.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

// Which selection the map shows: a floating shape shows all of itself
// when selected in the edited group; otherwise only the edited group
// shows its selected parts.
uint32_t SelectionOptions(const CPicShape& shape, uint32_t options, const CPicObj* selectionGroup) {
  if ((options & kRenderShowSelection) == 0) return options;
  options &= ~kRenderShowSelection;
  if ((shape.flags & kObjFloating) != 0) {
    options &= ~kRenderAllSelected;
    if ((shape.flags & kObjSelected) != 0 && shape.parent == selectionGroup) {
      options |= kRenderAllSelected;
    }
  } else if (&shape == selectionGroup) {
    options |= kRenderShowSelection;
  }
  return options;
}

}  // namespace

void CPicShape::Draw(CRenderer& r) const {
  if (r.skipObject == this) return;
  const bool markGroup = (r.options & kRenderMarkGroups) != 0;
  if (markGroup) r.MarkGroup(1);
  if ((r.options & kRenderSkipBackground) == 0) {
    for (const CPicObj* child = backmost; child != nullptr; child = child->front) {
      if (r.IsPrinting() && r.PrintAborted()) break;
      if ((child->flags & kObjBackground) != 0) child->Draw(r);
    }
  }
  if (!boundsValid || Rect::Overlaps(fullBounds, r.drawingClip)) {
    const uint32_t savedOptions = r.options;
    r.SaveState();
    r.ConcatObjectMatrix(matrix);
    // A shape whose own bounds changed is drawn whole.
    if ((flags & kObjBoundsChanged) != 0) r.options &= ~kRenderOnlyChanged;
    r.options = SelectionOptions(*this, r.options, r.selectionGroup);
    r.DrawShape(map);
    r.RestoreState();
    r.options = savedOptions;
  }
  CPicObj::Draw(r);
  if (markGroup) r.MarkGroup(0);
}

}  // namespace penmoor
