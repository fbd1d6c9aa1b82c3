// MainToolbars: the main frame's standard and drawing toolbars, each in a
// dock window of the frame: docked at a side (standing at the left and
// right, lying at the top and bottom) or floating. An in-place frame's
// bars live in the frame it is shown in and go with this object.
#pragma once

#include <QDockWidget>
#include <QPointer>
#include <array>
#include <optional>

#include "shell/frames/bar_owner.h"
#include "shell/frames/toolbar_host.h"

namespace penmoor {

class CBaseToolBar;
class CMainToolBar;
class CTabloToolBar;
class ToolTipGate;
struct ToolSet;

class MainToolbars : public ToolbarHost {
 public:
  explicit MainToolbars(ToolSet& tools, BarOwner owner = {}) : tools_(tools), owner_(owner) {}
  MainToolbars(const MainToolbars&) = delete;
  MainToolbars& operator=(const MainToolbars&) = delete;
  ~MainToolbars() override;

  void Attach(MdiFrame& frame) override { frame_ = &frame; }
  bool CreateBar(Toolbar bar, const BarPlan& plan, bool shown) override;
  bool HasBar(Toolbar bar) const override { return Dock(bar) != nullptr; }
  void ShowBar(Toolbar bar, bool show) override;
  std::optional<BarPlacement> CurrentPlacement(Toolbar bar) const override;
  PanelToolBar* DrawingPanel() override;
  void SelectOptionPanel(int32_t panelKind, bool activate) override;
  void SetBarSizes(bool large, bool colour) override;
  void SetToolTips(bool on) override;
  void ShowZoomPercent(double percent) override;

  CTabloToolBar* DrawingBar() const { return drawingBar_; }
  CMainToolBar* StandardBar() const { return standardBar_; }
  QDockWidget* DrawingDock() const { return Dock(Toolbar::kDrawing); }
  QDockWidget* Dock(Toolbar bar) const { return docks_[static_cast<size_t>(bar)]; }

 private:
  CBaseToolBar* Bar(Toolbar bar) const;
  // The bar in a dock window of the frame, placed as the plan says.
  void Dock(Toolbar which, CBaseToolBar& bar, const char* title, const BarPlan& plan, bool shown);
  void ApplyToolTips();

  ToolSet& tools_;
  BarOwner owner_;
  MdiFrame* frame_ = nullptr;
  std::array<QPointer<QDockWidget>, 2> docks_{};  // children of the frame, by Toolbar
  CTabloToolBar* drawingBar_ = nullptr;  // in its dock
  CMainToolBar* standardBar_ = nullptr;
  std::array<ToolTipGate*, 2> gates_{};  // children of the bars
  bool toolTips_ = true;
  bool large_ = true;
  bool colour_ = true;
};

}  // namespace penmoor
