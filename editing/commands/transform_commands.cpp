// Flip, Rotate Left and Right, Scale by Percent and Remove Transform:
// fixed transformations of the selection about its centre, and the
// transformations of selected objects undone.
#include "editing/commands/transform_commands.h"

#include <array>

#include "editing/commands/command_prompts.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/exact_inverse.h"
#include "editing/commands/view_change.h"
#include "model/geometry/units.h"
#include "model/objects/pic_shape.h"

namespace penmoor {

namespace {

// 16.16 degrees; positive angles turn clockwise on the screen (y down).
constexpr int32_t kQuarterTurnLeft = static_cast<int32_t>(0xFFA60000);
// 0x5A is 90, held in the upper 16 bits; the left turn is the same number negated, -90 * 65536 in
// two's complement.
constexpr int32_t kQuarterTurnRight = 0x5A0000;

struct FixedTransform {
  uint32_t id;
  Matrix matrix;
};

Matrix Rotation(int32_t angle) {
  Matrix m;
  Matrix::SetRotation(angle, m);
  return m;
}

// Built on the first call, since Rotation has to compute its matrices at run time, and shared by
// later calls. In the flips, the negative first entry mirrors x and the negative fourth one
// mirrors y.
const std::array<FixedTransform, 4>& FixedTransforms() {
  static const std::array<FixedTransform, 4> transforms{{
      {kCmdFlipHorizontal, {-kFixedOne, 0, 0, kFixedOne, 0, 0}},
      {kCmdFlipVertical, {kFixedOne, 0, 0, -kFixedOne, 0, 0}},
      {kCmdRotateLeft, Rotation(kQuarterTurnLeft)},
      {kCmdRotateRight, Rotation(kQuarterTurnRight)},
  }};
  return transforms;
}

// The percentage last confirmed, for this run of the program.
double g_lastScalePercent = kDefaultScalePercent;

void ScaleByPercent(CTabloView& view) {
  const std::optional<double> percent = CurrentCommandPrompts().AskScalePercent(g_lastScalePercent);
  if (!percent) return;
  // Remembered before the selection is transformed, so the next prompt offers it whatever becomes
  // of the scaling.
  g_lastScalePercent = *percent;
  // 150 percent gives 1.5 times kFixedOne; the cast drops what is left of the fraction.
  const auto scale = static_cast<int32_t>(*percent * 0.01 * kFixedOne);
  view.TransformSelection({scale, 0, 0, scale, 0, 0}, true);
}

}  // namespace

double LastScalePercent() { return g_lastScalePercent; }
void ResetLastScalePercent() { g_lastScalePercent = kDefaultScalePercent; }

void RemoveTransform(CPicObj& object) {
  Matrix m;
  object.GetMatrix(m);
  // An object that has merely been moved has nothing to undo and stays where it is.
  if (!HasLinearTransform(m)) return;
  Rect bounds;
  // Emptied first, so that bounds which GetBounds leaves untouched fail the test below.
  Rect::SetEmpty(bounds);
  object.GetBounds(bounds, true);
  if (Rect::IsEmpty(bounds)) return;
  Point centre;
  Rect::HandlePoint(bounds, kCentreHandle, centre);
  // Follows the old centre through the same steps as the object, to learn how far they carry it.
  Point moved = centre;
  for (const Matrix& step : LinearUndoSteps(m)) {
    Matrix::TransformPoint(step, moved, moved);
    object.Transform(step);
  }
  Matrix back;
  // If the centre was at (100, 100) and the steps took it to (140, 90), the object is shifted by
  // (-40, 10).
  Matrix::SetTranslation(centre.x - moved.x, centre.y - moved.y, back);
  object.Transform(back);
}

void AddTransformCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  for (const FixedTransform& transform : FixedTransforms()) {
    // The matrix is copied into the handler, while the view is held by reference and must outlive
    // it.
    map.On(transform.id, [&view, matrix = transform.matrix] { view.TransformSelection(matrix, true); });
  }
  map.On(kCmdScaleByPercent, [&view] { ScaleByPercent(view); });
  map.On(kCmdRemoveTransform, [&view] {
    CPicShape* group = view.EditedShape();
    // The group may be null here, but RunViewChange returns before running the edit in that case.
    // All selected children are handled in one change.
    RunViewChange(view, [group] {
      ForEachChildBackToFront(*group, [](CPicObj& child) {
        if (IsSelected(child)) RemoveTransform(child);
      });
    });
  });
}

}  // namespace penmoor
