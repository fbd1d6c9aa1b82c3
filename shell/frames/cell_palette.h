// CellPalette: a style button's cells and selection while no popup
// window serves the button: it answers what the button shows, and
// opening it does nothing.
#pragma once

#include <vector>

#include "shell/controls/popup_palette.h"

namespace penmoor {

class CellPalette : public BitmapPalette {
 public:
  bool HasWindow() const override { return false; }
  bool IsShown() const override { return false; }
  QRect ScreenRect() const override { return {}; }
  void TakeInput(bool) override {}
  // False because no window gets made.
  bool Create(CStylePopupButton&) override { return false; }
  // Reports success without loading anything, so ImageStrip keeps returning a null image.
  bool LoadMenuBitmap(int32_t) override { return true; }
  void SetCellSizes(QSize box, QSize image) override {
    box_ = box;
    image_ = image;
  }
  void AddItem(bool separator, int32_t imageIndex, int32_t, int32_t value) override {
    // Separators are dropped, so selected_ counts selectable cells alone.
    if (!separator) cells_.push_back({imageIndex, value});
  }
  // With no cells the answer is 0, which looks the same as a cell whose value is 0.
  int32_t SelectedValue() const override { return cells_.empty() ? 0 : cells_[selected_].value; }
  int32_t SelectedImage() const override { return cells_.empty() ? 0 : cells_[selected_].image; }
  // Selects as well as searches. With values 10, 20, 20, looking for 20 selects index 1, the first
  // match; looking for 5 then returns false and leaves that selection alone.
  bool FindValue(int32_t value) override {
    for (size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i].value == value) {
        selected_ = i;
        return true;
      }
    }
    return false;
  }
  void PopUp() override {}
  const QImage& ImageStrip() const override { return strip_; }
  QSize BoxSize() const override { return box_; }
  QSize ImageSize() const override { return image_; }

 private:
  struct Cell {
    int32_t image;
    int32_t value;
  };
  std::vector<Cell> cells_;
  size_t selected_ = 0;
  QImage strip_;
  QSize box_, image_;
};

}  // namespace penmoor
