// The in-place frame's standard toolbar (17 buttons, no zoom box) and
// drawing toolbar (9 tools, no Magnifier): made in the frame window of
// the container, with their commands sent to the in-place frame, and gone
// with this object. Their places are kept in the profile as the main
// frame keeps its bars', under names of their own.
#pragma once

#include "shell/app/settings_fields.h"
#include "shell/frames/main_toolbars.h"

namespace penmoor {

class CommandTarget;
class Profile;

class InPlaceBars {
 public:
  InPlaceBars(ToolSet& tools, MdiFrame& container, CommandTarget& owner);

  // The standard toolbar when it is switched on, the drawing toolbar
  // always; without a stored place each docks at the top.
  void Create(const Profile& profile, const OleToolbarSettings& settings);
  // Each bar shown per its switch, or both hidden. A standard bar that
  // was off when the bars were made is made once it is switched on.
  void Show(bool show, const OleToolbarSettings& settings, const Profile& profile);
  void SetSizes(const OleToolbarSettings& settings) { bars_.SetBarSizes(settings.largeButtons, settings.colorButtons); }
  // Both places into the profile.
  void SavePlacements(Profile& profile) const;

  MainToolbars& Bars() { return bars_; }

 private:
  void CreateBar(Toolbar bar, const Profile& profile, bool shown);

  MainToolbars bars_;
};

}  // namespace penmoor
