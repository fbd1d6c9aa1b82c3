// How a frame is to be shown when it is activated.
#pragma once

namespace penmoor {

enum ShowCommand : int {
  kShowDefault = -1,  // the frame's own choice
  kShowHide = 0,
  kShowNormal = 1,
  kShowMinimized = 2,
  kShowMaximized = 3,
};

}  // namespace penmoor
