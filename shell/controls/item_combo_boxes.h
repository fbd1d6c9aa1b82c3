// The owner-drawn boxes of the option panels: line thicknesses and
// styles drawn as sample lines, brush sizes and shapes drawn as the
// brush's footprint. Entry i of a box shows item i of its list.
#pragma once

#include <vector>

#include "shell/controls/custom_combo_box.h"

namespace penmoor {

class CItemComboBox : public CCustomComboBox {
 public:
  CItemComboBox(QWidget* parent, uint32_t id, const std::vector<ComboItem>& items);

  // Keeps the selected entry.
  void SetItems(const std::vector<ComboItem>& items) override;
  const std::vector<ComboItem>& Items() const { return items_; }

 protected:
  // The text an entry carries; empty for those drawn without one.
  virtual QString EntryText(const ComboItem& item) const { (void)item; return {}; }

 private:
  std::vector<ComboItem> items_;
};

class CPencilComboBox : public CItemComboBox {
 public:
  // Wide layout: long labels centred over the sample, else short ones at
  // the left.
  CPencilComboBox(QWidget* parent, uint32_t id, const std::vector<ComboItem>& items, bool wideLayout);

  void DrawItem(QPainter& painter, const QRect& rect, int index, bool highlighted) const override;
  QSize MeasureItem() const override { return {120, 23}; }
  // What the entry shows: the custom width in points, or its label.
  QString ItemText(int index) const;

 protected:
  QString EntryText(const ComboItem& item) const override;

 private:
  bool wide_;
};

// Brush sizes (the size box) and brush shapes (the shape box) alike: each
// item is a footprint.
class CBrushBox : public CItemComboBox {
 public:
  using CItemComboBox::CItemComboBox;

  void DrawItem(QPainter& painter, const QRect& rect, int index, bool highlighted) const override;
  QSize MeasureItem() const override { return {120, 26}; }
};

}  // namespace penmoor
