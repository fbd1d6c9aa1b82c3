// CTabloToolBar: the drawing toolbar. Its ten tool buttons stand in five
// rows of two or lie in one row; after them, past a divider, it shows
// the option panel of the current tool, whose controls it makes for the
// tools from their descriptions and whose commands it passes to the
// tool owning the shown panel. An in-place frame's bar has no Magnifier
// and no Magnifier panel.
#pragma once

#include <array>
#include <map>
#include <utility>

#include "editing/tools/option_panel.h"
#include "editing/tools/panel_toolbar.h"
#include "platform/ui/base_tool_bar.h"
#include "shell/controls/control_command_bar.h"
#include "shell/frames/bar_owner.h"

namespace penmoor {

class MdiFrame;
struct ToolSet;

class CTabloToolBar : public CBaseToolBar, public PanelToolBar, public ControlCommandBar {
 public:
  CTabloToolBar(ToolSet& tools, MdiFrame& frame, QWidget* parent = nullptr, BarOwner owner = {});
  ~CTabloToolBar() override;

  // The tools attach their panels; each lays its panel out in the bar.
  void AttachPanels();
  // Large or small buttons, colour or monochrome bitmaps: the bar and
  // its panels are laid out again.
  void SetBarSizes(bool large, bool colour) override;
  void SetOrientation(bool vertical) override;
  void SelectOptionPanel(int32_t panelNumber, bool activate);
  int32_t ShownPanel() const { return shownPanel_; }
  // The colour of the shown panel's colour button; 0xFF000000 without one.
  uint32_t GetPanelColor();
  void SetPanelColor(uint32_t colour);
  void ChangePanelFillStyle(const FillStyle& fill);
  // Copies the button's fill into out; without a button out stays as it is.
  void GetPanelFillStyle(FillStyle& out);

  // CBaseToolBar.
  QRect GetPanelAnchor() const override { return GetItemRect(EntryCount() - 1); }
  bool HasPanelDivider() const override { return true; }
  int ControlSpacing() const override;

  // PanelToolBar.
  uint32_t AlignmentStyle() const override;
  BarMetrics Metrics() const override;
  PanelControl* FindControl(const CTool& owner, uint32_t key) override;
  PanelControl* CreateControl(const PanelControlDesc& desc, CTool& owner) override;
  void DestroyControl(const CTool& owner, uint32_t key) override;

  // ControlCommandBar.
  int OnControlCommand(uint32_t id) override;
  void ReturnFocusToView() override;

 protected:
  void OnButtonDblClk(int index) override;
  QSize FixedLayoutSize() const override;

 private:
  CTool* PanelTool(int32_t panelNumber) const;
  CTool* CommandTool(uint32_t command) const;
  // The colour button of the shown panel; null when it has none.
  PanelControl* PanelColorButton();
  void LayoutPanels(bool recreate);
  void ApplyIcons();

  ToolSet& tools_;
  std::array<OptionPanel, 8> panels_;
  std::map<std::pair<const CTool*, uint32_t>, PanelControl*> controls_;
  int32_t shownPanel_;
  int length_ = 0;  // along the bar: the panels' extent
  bool large_ = true;
  bool colour_ = true;
  bool inPlace_;
};

}  // namespace penmoor
