// The Text tool: places and edits text objects in its panel colour.
#pragma once

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"

namespace penmoor {

class CTextTool : public CTool {
 public:
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  uint32_t SetColor(uint32_t colour) override { return colour_ = colour; }
  uint32_t& GetColor(uint32_t& out) override { return out = colour_; }

 private:
  uint32_t colour_ = kBlack;
};

}  // namespace penmoor
