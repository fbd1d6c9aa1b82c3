// The tools without state of their own beyond a cursor: the Lasso and
// the Dropper, and the Magnifier with its zoom direction.
#pragma once

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"

namespace penmoor {

class CLassoTool : public CTool {
 public:
  CLassoTool() : CTool(kCursorLasso) {}
};

class CDropperTool : public CTool {
 public:
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
};

class CMagnifierTool : public CTool {
 public:
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  void OnPanelCommand(uint32_t key) override;
  std::vector<PanelControlDesc> PanelControls() const override;

  bool Enlarges() const { return enlarge_; }
  void SetEnlarge(bool enlarge) { enlarge_ = enlarge; }

 private:
  bool enlarge_ = true;
};

}  // namespace penmoor
