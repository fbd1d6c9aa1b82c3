#include "editing/toolbox/tool_set.h"

namespace penmoor {

ToolSet::ToolSet() {
  eraser.InitAsEraser(false);
  stylusEraser.InitAsEraser(true);
}

}  // namespace penmoor
