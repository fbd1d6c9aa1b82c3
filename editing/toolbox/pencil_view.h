// What the Pencil reads of the drawing view: client pixels as document
// twips, and the view as the target its strokes and shapes snap to.
#pragma once

#include <QPoint>

#include "editing/tools/snap_view.h"
#include "editing/view/tablo_view.h"
#include "model/geometry/point.h"

namespace penmoor {

// A client pixel of the view in document twips.
Point DocPointOf(const CTabloView& view, QPoint client);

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
