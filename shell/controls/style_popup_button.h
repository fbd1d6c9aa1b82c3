// CStylePopupButton: shows the image of the cell chosen in its own bitmap
// palette (modes, gap sizes, alignments) with a small drop marker, and
// opens that palette. Its panel value is the chosen cell's value.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/controls/custom_popup_button.h"
#include "shell/controls/popup_palette.h"

namespace penmoor {

class CStylePopupButton : public CCustomPopupButton {
 public:
  CStylePopupButton(QWidget* parent, CTool* target, uint32_t commandId, std::unique_ptr<BitmapPalette> palette);
  ~CStylePopupButton() override;

  bool LoadMenuBitmap(int32_t resourceId) { return palette_->LoadMenuBitmap(resourceId); }
  // The palette's cells; the button takes the size of one.
  void SetCellSizes(QSize box, QSize image);
  void AddMenuItem(bool separator, int32_t imageIndex, int32_t textId, int32_t value) {
    palette_->AddItem(separator, imageIndex, textId, value);
  }
  int32_t GetSelectedValue() const { return palette_->GetSelectedValue(); }
  // Chooses the cell of the value as if picked; false when there is none
  // or the palette has no window.
  bool SelectValue(int32_t value, bool notify);
  int32_t ShownImage() const { return shownImage_; }
  void SetMarker(bool marker) { marker_ = marker; }

  void ShowPopup() override { palette_->PopUp(true); }
  void OnPopupClosed(bool accepted, bool notify) override;
  PopupPalette* GetPopup() const override { return palette_.get(); }

  int32_t Value() const override { return GetSelectedValue(); }
  void SetValue(int32_t value) override { SelectValue(value, false); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<BitmapPalette> palette_;
  int32_t shownImage_ = 0;
  bool marker_ = true;
};

}  // namespace penmoor
