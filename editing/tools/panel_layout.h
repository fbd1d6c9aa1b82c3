// Lays a tool's option panel out in a drawing toolbar: the controls
// follow the bar's own controls left to right in a horizontal bar and
// downward in a vertical one, combo boxes spanning a vertical bar.
#pragma once

#include <vector>

#include "editing/tools/panel_controls.h"

namespace penmoor {

class CTool;
class PanelToolBar;

// Makes the controls that do not exist yet (with recreate, the combo
// boxes are made again) and places all of them. The right or bottom edge
// of the last control, 0 without controls, -1 when making one failed.
int LayoutPanelControls(PanelToolBar& toolbar, CTool& owner,
                        const std::vector<PanelControlDesc>& controls, bool recreate);

}  // namespace penmoor
