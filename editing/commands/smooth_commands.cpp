// Smooth, Straighten and Remove Color on the selection of the edited
// group.
#include <memory>

#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/refit_chains.h"
#include "editing/commands/remove_color.h"
#include "editing/commands/smooth_strength.h"
#include "editing/commands/view_change.h"
#include "model/document/document_page.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"

namespace penmoor {

namespace {

void SmoothOrStraighten(CTabloView& view, SmoothStrength& strength, RefitKind kind) {
  CDocumentPage* page = view.ShownPage();
  CPicShape* group = view.EditedShape();
  if (page == nullptr || group == nullptr) return;
  // The strength is taken before RunViewChange, because Next expects the change count as it stood
  // before this command's own change.
  const RefitParams params =
      RefitParamsFor(kind, strength.Next(static_cast<uint16_t>(page->changeCount), kind), view.UnitsPerPixel());
  const int32_t hundredth = view.UnitsPerHundredth();
  RunViewChange(view, [&view, group, &params, hundredth] {
    view.MergeFloatingShapes();
    group->RecordUndo();
    const int32_t shortChain = ScaleTolerance(params.shortChain, hundredth, 0);
    // Deleting comes before refitting because chains stop at vertices of three or more edges: once
    // a short side branch is gone, two edges remain there and the line can be refitted in one
    // piece.
    RequireSuccess(DeleteShortSelectedChains(group->map, shortChain));
    RequireSuccess(NormalizePlanarMap(group->map));
    RequireSuccess(RefitSelectedChains(group->map, params, hundredth, view.UnitsPerPixel()));
    RequireSuccess(NormalizePlanarMap(group->map));
  });
}

void RemoveColorCommand(CTabloView& view) {
  CPicShape* group = view.EditedShape();
  RunViewChange(view, [&view, group] {
    // The loop below reaches only the group's children, never its own map, so selected parts must
    // be floated first.
    view.FloatSelectedParts();
    ForEachChildBackToFront(*group, [](CPicObj& child) {
      if (IsSelected(child)) RemoveColor(child);
    });
  });
}

}  // namespace

uint16_t SmoothStrength::Next(uint16_t changeCount, RefitKind kind) {
  // A direct repetition sees a count one higher than last time, from the last use's own change.
  // After a use at 41, a call at 42 raises the strength, while 43 resets it to 0. The cast lets
  // 65535 be followed by 0.
  const bool repeated = used && static_cast<uint16_t>(lastChange + 1) == changeCount && lastKind == kind;
  used = true;
  strength = repeated ? static_cast<uint16_t>(strength + 1) : 0;
  lastChange = changeCount;
  lastKind = kind;
  return strength;
}

void AddSmoothCommands(CTabloView& view) {
  // Each view keeps its own strength, as long as the view lives.
  auto strength = std::make_shared<SmoothStrength>();
  CommandMap& map = view.Commands();
  // Both handlers share one SmoothStrength, so switching between Smooth and Straighten starts
  // again at 0.
  map.On(kCmdSmoothStroke, [&view, strength] { SmoothOrStraighten(view, *strength, RefitKind::kSmooth); });
  map.On(kCmdStraighten, [&view, strength] { SmoothOrStraighten(view, *strength, RefitKind::kStraighten); });
  map.On(kCmdRemoveColor, [&view] { RemoveColorCommand(view); });
}

}  // namespace penmoor
