// Drawing a shape: background children, then its map under its matrix,
// then the other children and the selection frame.
#include "model/objects/pic_shape.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

// Which selection the map shows: a floating shape shows all of itself
// when selected in the edited group; otherwise only the edited group
// shows its selected parts.
void SetSelectionFlags(const CPicShape& shape, CRenderer& r) {
  if ((r.flagsB & RenderFlagsB::ShowSelection) == 0) return;
  r.flagsB &= ~RenderFlagsB::ShowSelection;
  if ((shape.flags & kObjFloating) != 0) {
    r.flagsB &= ~RenderFlagsB::AllSelected;
    if ((shape.flags & kObjSelected) != 0 && shape.parent == r.selectionGroup) {
      r.flagsB |= RenderFlagsB::AllSelected;
    }
  } else if (&shape == r.selectionGroup) {
    r.flagsB |= RenderFlagsB::ShowSelection;
  }
}

}  // namespace

void CPicShape::Draw(CRenderer& r) const {
  if (r.skipObject == this) return;
  const bool markGroup = (r.flagsC & RenderFlagsC::MarkGroups) != 0;
  if (markGroup) r.MarkGroup(true);
  if ((r.flagsC & RenderFlagsC::SkipBackground) == 0) {
    for (const CPicObj* child = backmost; child != nullptr; child = child->front) {
      if (r.PrintJobAborted()) break;
      if ((child->flags & kObjBackground) != 0) child->Draw(r);
    }
  }
  if (!boundsValid || Rect::Overlaps(fullBounds, r.drawingClip)) {
    RenderState state;  // also brings back the selection and change flags
    r.SaveState(state);
    r.ConcatObjectMatrix(matrix);
    // A shape whose own bounds changed is drawn whole.
    if ((flags & kObjBoundsChanged) != 0) r.flagsA &= ~RenderFlagsA::OnlyChanged;
    SetSelectionFlags(*this, r);
    r.DrawShape(map);
    r.RestoreState(state);
  }
  CPicObj::Draw(r);
  if (markGroup) r.MarkGroup(false);
}

}  // namespace penmoor
