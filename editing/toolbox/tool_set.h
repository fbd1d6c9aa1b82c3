// The nine tool objects the application owns for its whole life, made
// at start-up in this order.
#pragma once

#include "editing/toolbox/arrow_tool.h"
#include "editing/toolbox/brush_tool.h"
#include "editing/toolbox/dropper_tool.h"
#include "editing/toolbox/lasso_tool.h"
#include "editing/toolbox/magnifier_tool.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/toolbox/text_tool.h"

namespace penmoor {

struct ToolSet {
  ToolSet();

  // The tool object behind a tool number (ToolNumber); the Arrow for
  // an unknown number.
  CTool& ByNumber(int32_t toolNumber);

  CArrowTool arrow;
  CPencilTool pencil;
  CBrushTool brush;
  CBrushTool eraser;
  CTextTool text;
  CMagnifierTool magnifier;
  CLassoTool lasso;
  CDropperTool dropper;
  // Used while the tablet reports the stylus's eraser end.
  CBrushTool stylusEraser;
};

}  // namespace penmoor
