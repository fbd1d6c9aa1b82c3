// The Pencil: draws strokes in its line style; it also serves as the
// Ink Bottle (mode 3), which restyles lines, and as the Line, Rectangle
// and Oval tools.
#pragma once

#include <QRect>
#include <array>
#include <optional>
#include <vector>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/stroke_list.h"
#include "editing/tools/tool.h"
#include "model/geometry/point_buffer.h"
#include "model/planar/styles.h"

namespace penmoor {

class CPencilTool : public CTool {
 public:
  CPencilTool();

  // By the mode: capture strokes and put them into the drawing, restyle
  // the line or fill under the press (the Ink Bottle), or drag a shape.
  // Whatever one press adds is one change of the page.
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  int LayoutPanel(PanelToolBar& toolbar, bool recreate) override;
  // In the Ink Bottle mode the colour button and the boxes take the
  // hidden mode popup's places.
  void ShowPanelControls(PanelToolBar& toolbar, bool show) override;
  // Flag 0 refreshes every control, a control's key that control; the
  // mode popup never shows the Ink Bottle, which has no cell there.
  void UpdatePanelControls(PanelToolBar& toolbar, int32_t flag) override;
  // The tool takes the thickness, style, colour or mode chosen in the
  // active drawing toolbar ("Custom..." asks in a dialog), and the other
  // frames' panels follow.
  void OnPanelCommand(uint32_t key) override;
  uint32_t SetColor(uint32_t colour) override { return line_.colour = colour; }
  uint32_t& GetColor(uint32_t& out) override { return out = line_.colour; }
  std::vector<PanelControlDesc> PanelControls() const override;

  uint8_t Mode() const { return mode_; }
  // Any mode but the Ink Bottle's is remembered for RestoreLastMode.
  void SetMode(uint8_t mode);
  void RestoreLastMode() { mode_ = lastMode_; }
  const LineStyle& Line() const { return line_; }
  // A picked-up line style, colour, width and kind together.
  void SetLine(const LineStyle& line) { line_ = line; }

  // The strokes of the press at pressPoint (client pixels), shown as ink
  // while they are drawn: with the mouse until the button goes up; with a
  // tablet until the pen has been up for 600 ms or leaves the tablet, so
  // putting the pen down again soon goes on with the same capture.
  static StrokeList CaptureStrokes(CTabloView& view, const LineStyle& style, QPoint pressPoint);
  // The captured strokes into the drawing as one change of the page:
  // their ink marked for repainting, the floating shapes merged back,
  // then each stroke in order.
  void AddStrokes(CTabloView& view, const StrokeList& strokes) const;
  // One stroke into the edited group's drawing in the current mode,
  // inside the open change; a failure throws.
  void StrokeToShape(CTabloView& view, const PointBuffer& stroke) const;

  // Colour button, thickness box and style box in the Ink Bottle mode,
  // where the mode popup is hidden; recorded by the last layout.
  const std::array<QRect, 3>& InkBottleArrangement() const { return inkBottlePlaces_; }

 private:
  void RecordInkBottleArrangement(PanelToolBar& toolbar);
  std::vector<ComboItem> ThicknessItems() const;
  PanelControlDesc ThicknessBox() const;
  // With onlyWhenDiffering, a box already showing the tool's width or
  // style is left alone.
  void ShowThickness(PanelToolBar& toolbar, bool onlyWhenDiffering);
  void ShowStyle(PanelToolBar& toolbar, bool onlyWhenDiffering);
  void ChooseThickness(PanelToolBar& toolbar, int32_t item);
  void ChooseStyle(PanelToolBar& toolbar, int32_t item);
  int InkBottleClick(CTabloView& view, QPoint point) const;
  int DragShape(CTabloView& view, QPoint point) const;

  LineStyle line_{};
  uint8_t mode_ = kPencilStraighten;
  uint8_t lastMode_ = kPencilStraighten;
  std::array<QRect, 3> inkBottlePlaces_{};
  std::array<QRect, 3> strokePlaces_{};
  // The width the thickness box's custom item shows: the last width of
  // the tool that no other item had; nothing while it shows its own.
  std::optional<int16_t> customWidth_;
};

}  // namespace penmoor
