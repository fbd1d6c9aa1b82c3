// The brush-class tools: the Brush (also the Paint Bucket, mode 6), the
// Eraser (also the Faucet, mode 6) and the pressure-using eraser of the
// stylus's eraser end.
#pragma once

#include "editing/tools/tool.h"
#include "model/geometry/matrix.h"

namespace penmoor {

inline constexpr uint8_t kBrushBucketMode = 6;  // Paint Bucket or Faucet

enum class BrushKind : uint8_t { kBrush, kEraser, kPressureEraser };

class CBrushTool : public CTool {
 public:
  CBrushTool();

  // Turns the brush into the Eraser, or the stylus's pressure eraser.
  void MakeEraser();
  void MakePressureEraser();

  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  uint32_t SetColor(uint32_t colour) override { return fillColour_ = colour; }
  uint32_t& GetColor(uint32_t& out) override { return out = fillColour_; }
  std::vector<PanelControlDesc> PanelControls() const override;

  BrushKind Kind() const { return kind_; }
  bool IsEraser() const { return kind_ != BrushKind::kBrush; }
  uint8_t Mode() const { return mode_; }
  // Any mode but 6 is remembered for RestoreLastMode.
  void SetMode(uint8_t mode);
  void RestoreLastMode() { mode_ = lastMode_; }
  bool UsesPressure() const { return usePressure_; }
  void SetUsePressure(bool use) { usePressure_ = use; }
  const BrushDesc& Brush() const { return brush_; }
  int32_t GapSize() const { return gapSize_; }
  const Matrix& BrushMatrix() const { return brushMatrix_; }

 private:
  std::vector<PanelControlDesc> BrushPanel() const;
  std::vector<PanelControlDesc> EraserPanel() const;

  BrushKind kind_ = BrushKind::kBrush;
  uint32_t fillColour_;
  BrushDesc brush_;
  int32_t gapSize_;
  Matrix brushMatrix_{};
  uint8_t mode_ = 0;
  uint8_t lastMode_ = 0;
  bool usePressure_ = false;
};

}  // namespace penmoor
