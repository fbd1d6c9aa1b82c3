// The Dropper: picks up the style of the text, line or fill under the
// pointer into the tool that paints with it, which becomes current; with
// Ctrl only the colour, for all three painting tools at once.
#pragma once

#include "editing/tools/tool.h"

namespace penmoor {

class CDropperTool : public CTool {
 public:
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
};

}  // namespace penmoor
