/*
 * Blocks between pointer moves for the drag loops, and draws dragged objects by loading the drag's
 * matrix into the renderer's state.
 */
#include "editing/toolbox/drag_feedback.h"

#include "model/objects/pic_shape.h"
#include "platform/input/input_source.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

bool PointerFollower::Next(Point& out) {
  while (StillDown(view_)) {
    Point now;
    GetMousePos(view_, now);
    // The comparison is with the last point told, so slow moves add up: with minMove 10 from x
    // 100, 104 and 108 are skipped and 112 is told.
    if (!Point::NearlyEqual(now, last_, minMove_)) {
      last_ = now;
      out = now;
      return true;
    }
    CurrentInputSource().WaitForInput();
  }
  return false;
}

void DrawSelectionFeedback(CTabloView& view, const Matrix& m, const CPicObj* extra) {
  CGdiRenderer* renderer = view.GetFeedbackRenderer();
  const CPicShape* group = view.EditedShape();
  if (renderer == nullptr || group == nullptr) return;
  RenderState state;
  renderer->SaveState(state);
  renderer->ConcatObjectMatrix(m);
  for (const CPicObj* child = group->backmost; child != nullptr; child = child->front) {
    if ((child->flags & kObjSelected) != 0) child->Draw(*renderer);
  }
  if (extra != nullptr) extra->Draw(*renderer);
  renderer->RestoreState(state);
}

Matrix AboutPoint(const Matrix& m, Point fixed) {
  Matrix toOrigin;
  Matrix::SetTranslation(-fixed.x, -fixed.y, toOrigin);
  Matrix back;
  Matrix::SetTranslation(fixed.x, fixed.y, back);
  Matrix out;
  Matrix::Concat(toOrigin, m, out);
  // The first operand acts first: doubling about x 10 takes 15 to 5, 10, then 20. Concat must
  // allow its output to be an operand.
  Matrix::Concat(out, back, out);
  return out;
}

void MarkDraggedBounds(CTabloView& view, const Rect& bounds, const Matrix& m) {
  Rect shown;
  Matrix::TransformRect(m, bounds, shown);
  view.SetRulerMarks(&shown);
}

}  // namespace penmoor
