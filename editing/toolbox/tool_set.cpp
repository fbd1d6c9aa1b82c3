/*
 * Prepares the two erasers and maps tool numbers to the set's tools. Some numbers share one
 * object, as Pencil and Ink Bottle do, and an unlisted number gets the arrow, so a lookup always
 * yields a tool.
 */
#include "editing/toolbox/tool_set.h"

#include "editing/tools/tool_ids.h"

namespace penmoor {

ToolSet::ToolSet() {
  eraser.InitAsEraser(false);
  stylusEraser.InitAsEraser(true);
}

CTool& ToolSet::ByNumber(int32_t toolNumber) {
  switch (toolNumber) {
    case kToolPencil:
    case kToolInkBottle:
      return pencil;
    case kToolBrush:
    case kToolPaintBucket:
      return brush;
    case kToolEraser:
      return eraser;
    case kToolText:
      return text;
    case kToolDropper:
      return dropper;
    case kToolMagnifier:
      return magnifier;
    case kToolLasso:
      return lasso;
    default:
      return arrow;
  }
}

}  // namespace penmoor
