/*
 * Puts the in-place toolbars into the container's frame window while their commands go to the
 * owner given to the constructor. Create makes the bars from the switches and stored places, Show
 * brings them in line with changed switches, and SavePlacements has to run while this object still
 * exists.
 */
#include "shell/frames/in_place_bars.h"

#include "platform/ui/mdi_frame.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"

namespace penmoor {
namespace {

const StringSetting& PlacementSetting(Toolbar bar) {
  return bar == Toolbar::kStandard ? kOleMainToolbarPlacement : kOleDrawingToolbarPlacement;
}

}  // namespace

InPlaceBars::InPlaceBars(ToolSet& tools, MdiFrame& container, CommandTarget& owner)
    : bars_(tools, BarOwner{&owner, true}) {
  bars_.Attach(container);
}

void InPlaceBars::Create(const Profile& profile, const OleToolbarSettings& settings) {
  SetSizes(settings);
  if (settings.standardToolbar) CreateBar(Toolbar::kStandard, profile, true);
  // The drawing bar is made even when it is switched off, only hidden, so Show never has to create
  // it.
  CreateBar(Toolbar::kDrawing, profile, settings.drawingToolbar);
}

// Both bars may always dock, so the drawing bar is placed as the
// standard one: at the top unless a place was stored.
void InPlaceBars::CreateBar(Toolbar bar, const Profile& profile, bool shown) {
  const std::string stored = ReadSetting(profile, PlacementSetting(bar));
  // An empty setting means that no place was stored, and planning without one gives the default
  // dock at the top.
  bars_.CreateBar(bar, PlanStandardBar(stored.empty() ? std::nullopt : ParseBarPlacement(stored)), shown);
}

void InPlaceBars::Show(bool show, const OleToolbarSettings& settings, const Profile& profile) {
  if (show && settings.standardToolbar && !bars_.HasBar(Toolbar::kStandard)) {
    CreateBar(Toolbar::kStandard, profile, true);
  }
  bars_.ShowBar(Toolbar::kStandard, show && settings.standardToolbar);
  bars_.ShowBar(Toolbar::kDrawing, show && settings.drawingToolbar);
}

void InPlaceBars::SavePlacements(Profile& profile) const {
  for (Toolbar bar : {Toolbar::kStandard, Toolbar::kDrawing}) {
    // A bar without a current placement is skipped, which leaves its stored place as it was.
    if (const std::optional<BarPlacement> place = bars_.CurrentPlacement(bar)) {
      WriteSetting(profile, PlacementSetting(bar), FormatBarPlacement(*place));
    }
  }
}

}  // namespace penmoor
