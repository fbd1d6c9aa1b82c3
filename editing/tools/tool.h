// CTool: the base of the drawing tools. The view hands presses, double
// clicks and cursor requests to the current tool; each tool owns an
// option panel in the drawing toolbar of every main and in-place frame,
// lays its controls out and keeps them in step with its state.
#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

#include "editing/tools/panel_controls.h"
#include "model/geometry/point.h"

namespace penmoor {

class CTabloView;
class OptionPanel;
class PanelToolBar;

class CTool {
 public:
  // cursorId 0: the tool sets its cursor itself.
  explicit CTool(int32_t cursorId = 0) : cursorId_(cursorId) {}
  CTool(const CTool&) = delete;
  CTool& operator=(const CTool&) = delete;
  virtual ~CTool() = default;

  // code is the selection code of the tool command; no tool uses it.
  virtual void Activate(bool on, bool notify, int32_t unused, int32_t panel, int32_t code);
  // Presses in client pixels; 0 = nothing done.
  virtual int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point);
  virtual int OnLButtonDblClk(CTabloView* view, uint32_t flags, QPoint point);
  // The pointer in document twips; true when the tool set the cursor.
  virtual bool OnSetCursor(CTabloView* view, Point docPoint);
  // Double click on the tool's toolbar button.
  virtual void OnPaletteDblClk() {}
  // The panel forwards its commands to this tool from now on; lays the
  // panel out when it sits in a toolbar. Returns 0.
  virtual int AttachPanel(OptionPanel& panel, int32_t number);
  // The right (horizontal bar) or bottom (vertical bar) edge of the last
  // control; 0 without controls, -1 when making a control failed.
  virtual int LayoutPanel(PanelToolBar& toolbar, bool recreate);
  // Shows the panel's controls in the toolbar (those its state hides
  // stay hidden), or hides them all.
  virtual void ShowPanelControls(PanelToolBar& toolbar, bool show);
  // A click of a panel control, by the code it reports
  // (PanelControlDesc::reports, or its control id when that is 0).
  virtual void OnPanelCommand(uint32_t /*key*/) {}
  // Refreshes the panel's controls in the active drawing toolbar.
  virtual void UpdatePanel(int32_t flag);
  // Sets one toolbar's controls from the tool's state.
  virtual void UpdatePanelControls(PanelToolBar& toolbar, int32_t flag);
  // Painting tools take the colour and return what they now paint with.
  virtual uint32_t SetColor(uint32_t colour) { return colour; }
  virtual uint32_t& GetColor(uint32_t& out);

  // UpdatePanelControls for the drawing toolbar of every main and
  // in-place frame except the current main window, which UpdatePanel
  // serves.
  void UpdateAllPanels(int32_t flag);
  // The panel number, saved and restored by temporary tool switches.
  static int32_t GetPanelKind(const CTool& tool) { return tool.panelNumber_; }

  int32_t CursorId() const { return cursorId_; }
  int32_t PanelNumber() const { return panelNumber_; }
  // The panel's controls in order, showing the tool's current state.
  virtual std::vector<PanelControlDesc> PanelControls() const { return {}; }

 private:
  int32_t cursorId_;
  int32_t panelNumber_ = kNoPanelNumber;
  static constexpr int32_t kNoPanelNumber = 0;
};

// Shows the cursor through the application's cursor cache.
void SetToolCursor(int32_t resourceId);

}  // namespace penmoor
