// The texts the option panels' boxes show.
#pragma once

namespace penmoor {

void RegisterPanelStrings();

}  // namespace penmoor
