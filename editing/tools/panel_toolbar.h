// The drawing toolbar as the option panels see it: its orientation, its
// metrics, and the controls it makes, finds and destroys for a tool. The
// toolbar classes of the shell implement it.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/panel_controls.h"

namespace penmoor {

class CTool;

// Alignment bits of a bar's style; docked at the top or bottom means
// horizontal.
inline constexpr uint32_t CBRS_ALIGN_LEFT = 0x1000;
inline constexpr uint32_t CBRS_ALIGN_TOP = 0x2000;
inline constexpr uint32_t CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr uint32_t kHorizontalAlignMask = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;

constexpr bool IsHorizontalBar(uint32_t alignmentStyle) {
  return (alignmentStyle & kHorizontalAlignMask) != 0;
}

// Sizes that come from the hosting frame's bar settings, in pixels.
struct BarMetrics {
  QSize button;         // a button of the bar
  int gap = 0;          // between controls
  int itemHeight = 0;   // of a combo box item
  int breadth = 0;      // the bar's width (vertical) or height (horizontal)
  int panelStart = 0;   // first position after the bar's own controls
  int dropButton = 0;   // width of a combo box's drop-down button
  int32_t bitmapStyle = kLargeColor;
  bool newShellLook = false;
};

class PanelControl {
 public:
  virtual QRect Geometry() const = 0;
  virtual void SetGeometry(const QRect& rect) = 0;
  virtual int32_t Value() const = 0;
  virtual void SetValue(int32_t value) = 0;
  // The typing field of a font or size box: what it shows, and a text
  // typed there (the box then selects no item).
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // A combo box's items, replaced in place; other controls have none.
  virtual void SetItems(const std::vector<ComboItem>& items) { (void)items; }
  // A colour button's whole fill, gradient or pattern and its placement;
  // other controls hold none and answer false.
  virtual bool GetFill(FillStyle& out) const {
    (void)out;
    return false;
  }
  virtual void SetFill(const FillStyle& fill) { (void)fill; }
  // The user is at the control (its list is dropped down or its typing
  // field has the focus), or it is hidden: what it shows is not to be
  // changed under the user's hands.
  virtual bool IsBusy() const = 0;

 protected:
  ~PanelControl() = default;
};

class PanelToolBar {
 public:
  virtual uint32_t AlignmentStyle() const = 0;
  virtual BarMetrics Metrics() const = 0;
  // The control of that key (PanelControlDesc::Key) made for owner.
  virtual PanelControl* FindControl(const CTool& owner, uint32_t key) = 0;
  // Makes the control with owner as its owner; null when that fails.
  virtual PanelControl* CreateControl(const PanelControlDesc& desc, CTool& owner) = 0;
  virtual void DestroyControl(const CTool& owner, uint32_t key) = 0;

 protected:
  ~PanelToolBar() = default;
};

}  // namespace penmoor
