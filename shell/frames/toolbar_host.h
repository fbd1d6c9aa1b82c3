// What the main frame asks of its toolbars: the standard toolbar with
// its zoom box and the drawing toolbar with the tool buttons and option
// panels. The toolbar code installs an implementation; until then the
// frame has no toolbars and these calls do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/frames/bar_placement.h"

namespace penmoor {

class MdiFrame;
class PanelToolBar;

enum class Toolbar : uint8_t { kStandard, kDrawing };

class ToolbarHost {
 public:
  virtual ~ToolbarHost() = default;

  // The frame the bars belong to, once it exists; their buttons route
  // their commands through it.
  virtual void Attach(MdiFrame& frame) { (void)frame; }

  // Creates the bar and puts it where the plan says; false when it could
  // not be made.
  virtual bool CreateBar(Toolbar bar, const BarPlan& plan, bool shown) {
    (void)bar, (void)plan, (void)shown;
    return false;
  }
  virtual bool HasBar(Toolbar bar) const {
    (void)bar;
    return false;
  }
  // Shows (without activating) or hides the bar, or its floating frame.
  virtual void ShowBar(Toolbar bar, bool show) { (void)bar, (void)show; }
  // The bar's place now, for the profile; nothing without a bar.
  virtual std::optional<BarPlacement> CurrentPlacement(Toolbar bar) const {
    (void)bar;
    return std::nullopt;
  }
  // The drawing toolbar's option panels; null without a drawing toolbar.
  virtual PanelToolBar* DrawingPanel() { return nullptr; }
  // Switches the drawing toolbar to an option panel.
  virtual void SelectOptionPanel(int32_t panelKind, bool activate) { (void)panelKind, (void)activate; }
  // Large or small buttons, colour or monochrome bitmaps on every bar.
  virtual void SetBarSizes(bool large, bool colour) { (void)large, (void)colour; }
  // Whether the bars, those made and those made later, show tooltips.
  virtual void SetToolTips(bool on) { (void)on; }
  // The standard toolbar's zoom box shows the active view's zoom.
  virtual void ShowZoomPercent(double percent) { (void)percent; }
};

}  // namespace penmoor
