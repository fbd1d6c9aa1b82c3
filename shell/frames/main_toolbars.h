// MainToolbars: the main frame's drawing toolbar in a dock window of the
// frame: docked at a side (standing at the left and right, lying at the
// top and bottom) or floating. The standard toolbar is not made yet, so
// its calls answer as for a missing bar.
#pragma once

#include <QDockWidget>
#include <optional>

#include "shell/frames/toolbar_host.h"

namespace penmoor {

class CTabloToolBar;
class ToolTipGate;
struct ToolSet;

class MainToolbars : public ToolbarHost {
 public:
  explicit MainToolbars(ToolSet& tools) : tools_(tools) {}

  void Attach(MdiFrame& frame) override { frame_ = &frame; }
  bool CreateBar(Toolbar bar, const BarPlan& plan, bool shown) override;
  bool HasBar(Toolbar bar) const override { return Dock(bar) != nullptr; }
  void ShowBar(Toolbar bar, bool show) override;
  std::optional<BarPlacement> CurrentPlacement(Toolbar bar) const override;
  PanelToolBar* DrawingPanel() override;
  void SelectOptionPanel(int32_t panelKind, bool activate) override;
  void SetBarSizes(bool large, bool colour) override;
  void SetToolTips(bool on) override;

  CTabloToolBar* DrawingBar() const { return drawingBar_; }
  QDockWidget* DrawingDock() const { return drawingDock_; }

 private:
  QDockWidget* Dock(Toolbar bar) const { return bar == Toolbar::kDrawing ? drawingDock_ : nullptr; }
  void ApplyToolTips();

  ToolSet& tools_;
  MdiFrame* frame_ = nullptr;
  QDockWidget* drawingDock_ = nullptr;  // a child of the frame
  CTabloToolBar* drawingBar_ = nullptr;  // in the dock
  ToolTipGate* gate_ = nullptr;          // a child of the drawing bar
  bool toolTips_ = true;
  bool large_ = true;
  bool colour_ = true;
};

}  // namespace penmoor
