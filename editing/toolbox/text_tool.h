// The Text tool: places and edits text objects; new texts take its
// current style.
#pragma once

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"
#include "model/text/text_style.h"

namespace penmoor {

class CTextTool : public CTool {
 public:
  CTextTool() { style_.SetDefault(); }

  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  uint32_t SetColor(uint32_t colour) override { return colour_ = colour; }
  uint32_t& GetColor(uint32_t& out) override { return out = colour_; }

  // The tool's style takes the attributes the mask names.
  void SetTextStyle(const TextStyle& style, TextStyleMask mask) { style_.CopyAttributes(style, mask); }
  const TextStyle& Style() const { return style_; }

 private:
  uint32_t colour_ = kBlack;
  TextStyle style_;
};

}  // namespace penmoor
