// The Pencil: draws strokes in its line style; it also serves as the
// Ink Bottle (mode 3), which restyles lines, and as the Line, Rectangle
// and Oval tools.
#pragma once

#include <QRect>
#include <array>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/tool.h"

namespace penmoor {

class CPencilTool : public CTool {
 public:
  CPencilTool();

  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  int LayoutPanel(PanelToolBar& toolbar, bool recreate) override;
  uint32_t SetColor(uint32_t colour) override { return line_.colour = colour; }
  uint32_t& GetColor(uint32_t& out) override { return out = line_.colour; }
  std::vector<PanelControlDesc> PanelControls() const override;

  uint8_t Mode() const { return mode_; }
  // Any mode but the Ink Bottle's is remembered for RestoreLastMode.
  void SetMode(uint8_t mode);
  void RestoreLastMode() { mode_ = lastMode_; }
  const LineStyle& Line() const { return line_; }

  // Colour button, thickness box and style box in the Ink Bottle mode,
  // where the mode popup is hidden; recorded by the last layout.
  const std::array<QRect, 3>& InkBottleArrangement() const { return inkBottlePlaces_; }

 private:
  void RecordInkBottleArrangement(PanelToolBar& toolbar);

  LineStyle line_{};
  uint8_t mode_ = kPencilStraighten;
  uint8_t lastMode_ = kPencilStraighten;
  std::array<QRect, 3> inkBottlePlaces_{};
};

}  // namespace penmoor
