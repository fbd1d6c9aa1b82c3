// The brush-class tools: the Brush (also the Paint Bucket, mode 6), the
// Eraser (also the Faucet, mode 6) and the pressure-using eraser of the
// stylus's eraser end. One class serves all four: the fill's colour 0
// makes the tool an eraser, mode 6 a click tool instead of a stroke tool.
#pragma once

#include <QCursor>
#include <QPoint>
#include <optional>

#include "editing/tools/brush_shape.h"
#include "editing/tools/fill_placement.h"
#include "editing/tools/tool.h"
#include "model/planar/styles.h"

namespace penmoor {

inline constexpr uint8_t kBrushBucketMode = 6;  // Paint Bucket or Faucet

enum class BrushToolKind : uint8_t { kBrush, kEraser, kPressureEraser };

class CBrushTool : public CTool {
 public:
  CBrushTool();

  // Turns the brush into an eraser: the Eraser without pressure, the
  // stylus's eraser end with it.
  void InitAsEraser(bool usePressure);

  // Mode 6 fills or clears the face under the press; any other mode
  // paints or erases a stroke. Each is one undoable change.
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  // On an eraser, Erase All in the active drawing view.
  void OnPaletteDblClk() override;
  // A brush paints a solid fill of the colour from now on; an eraser
  // keeps erasing.
  uint32_t SetColor(uint32_t colour) override;
  // The fill's colour; black for an eraser.
  uint32_t& GetColor(uint32_t& out) override;
  std::vector<PanelControlDesc> PanelControls() const override;
  // The tool takes what its panel in the active drawing toolbar shows;
  // the other frames' panels follow.
  void OnPanelCommand(uint32_t key) override;
  // Flag 0 refreshes every control, a control's key only that control;
  // a control already showing the tool's state is left alone.
  void UpdatePanelControls(PanelToolBar& toolbar, int32_t flag) override;
  // Hiding the Eraser's panel clears its Faucet button.
  void ShowPanelControls(PanelToolBar& toolbar, bool show) override;

  BrushToolKind Kind() const { return kind_; }
  bool IsEraser() const { return fill_.colour == 0; }
  uint8_t Mode() const { return mode_; }
  // Any mode but 6 is remembered for RestoreLastMode.
  void SetMode(uint8_t mode);
  void RestoreLastMode() { SetMode(lastStrokeMode_); }
  bool UsesPressure() const { return shape_.usePressure != 0; }
  void SetUsePressure(bool use);
  const BrushShape& Shape() const { return shape_; }
  void SetShape(const BrushShape& shape);
  const FillStyle& Fill() const { return fill_; }
  // A picked-up fill, matrix and all.
  void SetFill(const FillStyle& fill) { fill_ = fill; }
  int32_t GapSize() const { return gapSize_; }
  // Hundredths of an inch; 0 closes no gaps.
  void SetGapSize(int32_t hundredths) { gapSize_ = hundredths; }
  // Lock Gradient keeps a placed fill's own matrix.
  void SetGradientMode(GradientMode mode) { gradientMode_ = mode; }
  GradientMode GetGradientMode() const { return gradientMode_; }
  // Drops the brush-shaped cursor, which is made again on the next
  // cursor request.
  void FreeCursor() { cursor_.reset(); }

 private:
  int PaintStroke(CTabloView& view, QPoint press);
  int FillAtPress(CTabloView& view, QPoint press);
  const QCursor& BrushCursor();
  std::vector<PanelControlDesc> BrushPanel() const;
  std::vector<PanelControlDesc> EraserPanel() const;
  void OnBrushCommand(PanelToolBar& toolbar, uint32_t key);
  void OnEraserCommand(PanelToolBar& toolbar, uint32_t key);
  void UpdateBrushControls(PanelToolBar& toolbar, int32_t flag);
  // The active bar's colour button shows a fill just placed, matrix and all.
  void ShowPlacedFill(const FillStyle& fill) const;
  void UpdateEraserControls(PanelToolBar& toolbar, int32_t flag);

  BrushToolKind kind_ = BrushToolKind::kBrush;
  FillStyle fill_{};
  uint8_t mode_ = 0;
  uint8_t lastStrokeMode_ = 0;
  BrushShape shape_ = kInitialBrushShape;
  int32_t gapSize_;
  GradientMode gradientMode_ = GradientMode::kClickPosition;
  std::optional<QCursor> cursor_;
};

}  // namespace penmoor
