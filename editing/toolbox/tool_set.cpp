#include "editing/toolbox/tool_set.h"

namespace penmoor {

ToolSet::ToolSet() {
  eraser.MakeEraser();
  stylusEraser.MakePressureEraser();
}

}  // namespace penmoor
