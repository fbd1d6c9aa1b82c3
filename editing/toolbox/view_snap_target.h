// The drawing view as the target the Pencil's strokes and shapes snap to.
#pragma once

#include "editing/tools/snap_view.h"
#include "editing/view/tablo_view.h"

namespace penmoor {

// Snapping in the view: its drawing, its edited group and its zoom. Only
// made while the view shows a page and edits a group.
class ViewSnapTarget final : public SnapView {
 public:
  explicit ViewSnapTarget(CTabloView& view) : view_(view) {}

  CTabloDoc& Document() override { return *view_.TabloDoc(); }
  CPicShape& EditedGroup() override { return *view_.EditedShape(); }
  int32_t UnitsPerHundredth() const override { return view_.UnitsPerHundredth(); }

 private:
  CTabloView& view_;
};

}  // namespace penmoor
