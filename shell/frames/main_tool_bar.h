// CMainToolBar: the standard toolbar, its 24 entries (file, clipboard,
// undo, snapping, stroke and transform commands, context help) and the
// zoom box in the separator before the last. A zoom typed or chosen in
// the box applies to the active drawing view. An in-place frame's bar
// has neither the file buttons nor the zoom box: 17 entries.
#pragma once

#include "platform/ui/base_tool_bar.h"
#include "shell/frames/bar_owner.h"
#include "shell/controls/control_command_bar.h"

namespace penmoor {

class CFontComboBox;
class MdiFrame;

inline constexpr uint32_t kZoomBoxId = 117;

class CMainToolBar : public CBaseToolBar, public ControlCommandBar {
 public:
  explicit CMainToolBar(MdiFrame& frame, QWidget* parent = nullptr, BarOwner owner = {});

  void SetBarSizes(bool large, bool colour) override;
  void SetOrientation(bool vertical) override;
  // Null on an in-place frame's bar.
  CFontComboBox* ZoomBox() const { return zoom_; }
  // Places the zoom box in its separator, after the Align button lying
  // or below the first button standing.
  void PlaceZoomCombo();
  // The zoom as "%.0f%%", unless the user is at the box.
  void UpdateZoomText(double percent);

  int ControlSpacing() const override { return large_ ? 10 : 7; }
  // A narrow frame cuts the bar off rather than growing for it.
  QSize minimumSizeHint() const override { return ButtonSize() + QSize(2 * kBorder, 2 * kBorder); }
  int OnControlCommand(uint32_t id) override;
  void ReturnFocusToView() override;

 private:
  MdiFrame& frame_;
  CFontComboBox* zoom_ = nullptr;
  bool large_ = true;
};

}  // namespace penmoor
