// MainToolbars: the main frame's toolbars as Qt tool bars. So far the
// drawing toolbar carries one button per tool, checked for the current
// tool; the standard toolbar and the option panels are not made yet, so
// those calls answer as for a missing bar.
#pragma once

#include <QToolBar>
#include <optional>

#include "shell/frames/toolbar_host.h"

namespace penmoor {

class ToolTipGate;

class MainToolbars : public ToolbarHost {
 public:
  void Attach(MdiFrame& frame) override { frame_ = &frame; }
  bool CreateBar(Toolbar bar, const BarPlan& plan, bool shown) override;
  bool HasBar(Toolbar bar) const override { return Bar(bar) != nullptr; }
  void ShowBar(Toolbar bar, bool show) override;
  std::optional<BarPlacement> CurrentPlacement(Toolbar bar) const override;
  void SetToolTips(bool on) override;

  QToolBar* DrawingBar() const { return drawingBar_; }

 private:
  QToolBar* Bar(Toolbar bar) const { return bar == Toolbar::kDrawing ? drawingBar_ : nullptr; }
  void ApplyToolTips();

  MdiFrame* frame_ = nullptr;
  QToolBar* drawingBar_ = nullptr;  // a child of the frame
  ToolTipGate* gate_ = nullptr;     // a child of the drawing bar
  bool toolTips_ = true;
};

}  // namespace penmoor
