/*
 * Asks for the Align choices and applies them to the selection of the edited group. AlignRects
 * works on rectangles, so the selected part of the drawing is first cut into connected pieces that
 * become child shapes with bounds of their own. The bounds of the selected children then go
 * through AlignRects, and each child is transformed from its old rectangle to its new one.
 */
#include "editing/commands/align_command.h"

#include <vector>

#include "editing/commands/align_rects.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/view_change.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"

namespace penmoor {

namespace {

// One set of choices shared by the views, kept while the program runs.
AlignChoices g_lastAlignChoices;

// A temporary map freed on every way out.
struct TemporaryMap {
  PlanarMap map;
  ~TemporaryMap() { FreePlanarMapContents(map); }
};

// Each connected piece of the selected drawing becomes a floating,
// selected shape of its own, frontmost in the group.
void LiftSelectedPieces(CPicShape& group) {
  if (!MapHasSelection(group.map)) return;
  TemporaryMap pieces;
  RequireSuccess(InitPlanarMap(pieces.map, nullptr));
  RequireSuccess(CopySelectionToMap(group.map, pieces.map));
  // Deleted only after the copy is taken. What remains is deselected, so that afterwards the new
  // pieces carry the selection.
  RequireSuccess(DeleteSelectionInMap(group.map));
  RequireSuccess(SelectAllInMap(group.map, false));
  RequireSuccess(NormalizePlanarMap(group.map));
  RequireSuccess(NormalizePlanarMap(pieces.map));
  RequireSuccess(SelectAllInMap(pieces.map, true));
  RequireSuccess(BuildLoops(pieces.map));
  // Each top-level loop gives one piece and takes the loops below it along.
  for (Loop* top = pieces.map.loopRoot.firstChild; top != nullptr; top = top->next) {
    auto* piece = new CPicShape();
    group.InsertChild(piece, InsertWhere::kFrontmost);
    piece->SetSelected(true);
    piece->SetFloating(true);
    RequireSuccess(CopyLoopTreeEdges(*top, piece->map));
    RequireSuccess(NormalizePlanarMap(piece->map));
    // A piece left without edges would be an invisible child of the group, so it is removed again.
    if (piece->map.edgeCount == 0) piece->Delete();
  }
}

void RunAlign(CTabloView& view) {
  const std::optional<AlignChoices> choices = CurrentCommandPrompts().AskAlign(g_lastAlignChoices);
  if (!choices) return;
  RunViewChange(view, [&view, &choices] {
    AlignSelection(view, choices->horizontal, choices->vertical, choices->match);
  });
  // Stored after the change has run; a cancelled dialog leaves the earlier choices in place.
  g_lastAlignChoices = *choices;
}

}  // namespace

const AlignChoices& LastAlignChoices() { return g_lastAlignChoices; }
void ResetLastAlignChoices() { g_lastAlignChoices = {}; }

void AlignSelection(CTabloView& view, int32_t horizontal, int32_t vertical, int32_t match) {
  CPicShape* group = view.EditedShape();
  // Has to come before the lifting, whose pieces are floating shapes themselves.
  view.MergeFloatingShapes();
  LiftSelectedPieces(*group);
  std::vector<CPicObj*> objects;
  std::vector<AlignItem> items;
  for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if (!IsSelected(*child)) continue;
    Rect bounds;
    Rect::SetEmpty(bounds);
    child->GetBounds(bounds, true);
    // An empty rectangle gives no size to scale from. Skipping it for both lists keeps objects[i]
    // and items[i] about the same child.
    if (Rect::IsEmpty(bounds)) continue;
    objects.push_back(child);
    items.push_back({bounds, bounds});
  }
  // A single object has nothing to line up with; pieces lifted above stay lifted.
  if (items.size() < 2) return;
  AlignRects(items, horizontal, vertical, match);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].newBounds == items[i].oldBounds) continue;
    Matrix m;
    // Maps rectangle to rectangle, so one matrix both moves the object and stretches it when sizes
    // are matched.
    Matrix::RectToRect(items[i].oldBounds, items[i].newBounds, m);
    objects[i]->Transform(m);
  }
}

void AddAlignCommand(CTabloView& view) { view.Commands().On(kCmdAlign, [&view] { RunAlign(view); }); }

}  // namespace penmoor
