// CColorPopupButton: the swatch of a tool's colour or fill with a drop
// arrow; it opens the shared colour palette and takes the colour chosen
// there. Its panel value is the colour.
#pragma once

#include <cstdint>

#include "shell/colours/color_def.h"
#include "shell/controls/custom_popup_button.h"

class QPainter;

namespace penmoor {

class ColorPalette;

class CColorPopupButton : public CCustomPopupButton {
 public:
  // SetColor's answer when the button already shows the colour.
  static constexpr uint32_t kSameColor = 0xFFFF;

  CColorPopupButton(QWidget* parent, CTool* target, uint32_t commandId);
  ~CColorPopupButton() override;

  // The height of the bar's buttons: above 25 the arrow and swatch are
  // drawn for large buttons.
  void SetButtonHeight(int height) { barButtonHeight_ = height; }

  uint32_t GetColor() const { return def_.Colour(); }
  void GetFillStyle(FillStyle& out) const { out = def_.Fill(); }
  const CColorDef& Definition() const { return def_; }
  // kSameColor when the button shows that colour already; otherwise it
  // shows it (keeping its hue, saturation and lightness), the palette
  // moves to it, and 0.
  uint32_t SetColor(uint32_t colour);
  // Takes a fill that differs from the one shown.
  void ChangeFillStyle(const FillStyle& fill);

  void ShowPopup() override;
  // An accepted close takes the palette's chosen colour (black without a
  // palette window).
  void OnPopupClosed(bool accepted, bool notify) override;
  PopupPalette* GetPopup() const override;

  int32_t Value() const override { return static_cast<int32_t>(GetColor()); }
  void SetValue(int32_t value) override { SetColor(static_cast<uint32_t>(value)); }
  bool GetFill(FillStyle& out) const override {
    GetFillStyle(out);
    return true;
  }
  void SetFill(const FillStyle& fill) override { ChangeFillStyle(fill); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect DrawArrowFace(QPainter& p, const QRect& rect, bool large);
  void PaintFillSample(QPainter& p) const;
  ColorPalette* PaletteWithWindow() const;
  void OverrideToolbarFrame() const;

  CColorDef def_;
  int barButtonHeight_ = 30;
};

}  // namespace penmoor
