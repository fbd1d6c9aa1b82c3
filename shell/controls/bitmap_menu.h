// CBitmapMenu: the palette of a style button, a column of at most ten
// cells, each an image in a small raised box with an optional text, or a
// separator line. The chosen cell carries a check mark and a sunken box;
// the cell under the pointer is highlighted.
#pragma once

#include <QFont>
#include <QImage>
#include <array>
#include <cstdint>

#include "shell/controls/custom_menu.h"

namespace penmoor {

struct BitmapMenuCell {
  int32_t separator = 0;   // nonzero: a line instead of a cell
  int32_t imageIndex = 0;  // into the cell strip
  int32_t textId = 0;      // string id; 0: no text
  int32_t value = 0;       // what the owner reads when the cell is chosen
};

class CBitmapMenu : public CCustomMenu, public BitmapPalette {
 public:
  static constexpr int kMaxCells = 10;

  CBitmapMenu();

  // False when the column is full.
  bool AddItem(bool separator, int32_t imageIndex, int32_t textId, int32_t value) override;
  void RemoveAllItems() { count_ = 0; }
  int Count() const { return count_; }
  void SetCellSizes(QSize box, QSize image) override;
  // The images side by side, each one image wide.
  void SetCellBitmap(const QImage& strip) { strip_ = strip; }
  // False, and no images, for an id without a picture.
  bool LoadMenuBitmap(int32_t resourceId) override;
  // Chooses the first cell with that value; false when none has it.
  bool FindValue(int32_t value) override;
  int32_t GetSelectedImage() const override { return cells_[selected_].imageIndex; }
  int32_t GetSelectedValue() const override { return cells_[selected_].value; }
  const QImage& ImageStrip() const override { return strip_; }
  QSize BoxSize() const override { return imageBox_; }
  QSize ImageSize() const override { return image_; }
  int Selected() const { return selected_; }
  int Hover() const { return hover_; }

  // Cell index in column (-1 for a separator), row 0.
  int HitTest(const QPoint& point, int& column, int& row) override;
  void OnHookLButtonDown(const QPoint& point) override;
  void OnHookLButtonUp(const QPoint& point) override;
  void OnHookMouseMove(uint32_t flags, const QPoint& point) override;

 protected:
  void OnShowWindow(bool shown) override;
  void OnPaint(QPainter& painter) override;

 private:
  int CellHeight(int index) const;
  int CellTop(int index) const;
  QSize LayoutSize() const;
  void DrawCell(QPainter& painter, int index, uint32_t state);
  // Moves the highlight to the cell under the point (-1: none).
  void MoveHover(const QPoint& point);

  std::array<BitmapMenuCell, kMaxCells> cells_{};
  int count_ = 0;
  int cellWidth_ = 28;
  int cellHeight_ = 26;
  int separatorHeight_ = 10;
  int topMargin_ = 2;
  QSize imageBox_{24, 22};
  QSize image_{16, 15};
  QFont font_;
  QImage strip_;
  int hover_ = 0;
  int selected_ = 0;
};

}  // namespace penmoor
