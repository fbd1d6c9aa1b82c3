// The Magnifier: a click zooms the view in or out by two about the
// clicked point, a drag zooms to the dragged rectangle.
#pragma once

#include "editing/tools/tool.h"

namespace penmoor {

class CMagnifierTool : public CTool {
 public:
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  // The Enlarge and Reduce buttons set the click's direction.
  void OnPanelCommand(uint32_t key) override;
  std::vector<PanelControlDesc> PanelControls() const override;

  bool Enlarges() const { return enlarge_; }
  void SetEnlarge(bool enlarge) { enlarge_ = enlarge; }

  // What a click does now: 1 zoom in, -1 zoom out, 0 nothing (the view
  // cannot zoom further that way). Shift or Ctrl, or both, reverse the
  // Enlarge or Reduce setting.
  int32_t GetZoomDirection(const CTabloView* view) const;

 private:
  bool enlarge_ = true;
};

}  // namespace penmoor
