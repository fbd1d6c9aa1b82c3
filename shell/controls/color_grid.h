// CColorGrid: the Colors dialog's scrolling view of a colour list, sixteen
// square cells a row, one selected; the list is the dialog's working copy.
// The owner hears of a changed selection and of the button's release.
#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class QScrollBar;

namespace penmoor {

class CColorList;

inline constexpr int32_t kGridColumns = 16;
inline constexpr uint32_t kStrDeleteLastColor = 61430;

struct GridCell {
  int32_t column;
  int32_t row;  // counted from the first visible row
};

class CColorGrid : public QWidget {
 public:
  // ctl3d: the 3-D controls setting, which gives a sunken border.
  CColorGrid(CColorList& list, bool ctl3d, QWidget* parent);

  // Fits the grid into area: square cells filling its width, whole rows.
  void FitInto(const QRect& area);

  int32_t CellSize() const { return cellSize_; }
  int32_t VisibleRows() const { return visibleRows_; }
  int32_t FirstRow() const { return firstRow_; }
  int32_t Border() const { return border_; }
  std::size_t SelectedIndex() const { return selected_; }
  QScrollBar& ScrollBar() const { return *scrollBar_; }
  // The entry's colour without its top byte.
  uint32_t GetColor(std::size_t index) const;
  uint32_t GetSelectedColor() const { return GetColor(selected_); }
  // The first entry of that colour (all 32 bits), else the last entry.
  void SelectColor(uint32_t colour);
  void UpdateScrollRange();
  // False when the cell was already selected.
  bool SetSelection(GridCell cell);
  // asNew: appended as a new opaque entry and selected, scrolled to when
  // it starts a row; else the selected entry takes the colour.
  void AddColor(uint32_t colour, bool asNew);
  // The selected entry takes the colour when it differs.
  void ChangeSelected(uint32_t colour);
  // Refused with a message for the last entry.
  void DeleteSelected();
  std::optional<GridCell> HitTest(const QPoint& point) const;
  // A scroll bar action (QAbstractSlider::SliderAction); the selected
  // entry stays selected.
  void Scroll(int action);
  QRect CellRect(GridCell cell) const;

  std::function<void()> onSelectionChanged;
  std::function<void()> onReleased;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int32_t TotalRows() const;
  void SetFirstRow(int32_t row);
  bool SelectAt(const QPoint& point);
  void Notify(const std::function<void()>& listener) const;
  std::size_t Count() const;

  CColorList& list_;
  int32_t border_;
  int32_t cellSize_ = 22;
  int32_t visibleRows_ = 8;
  int32_t firstRow_ = 0;
  std::size_t selected_ = 0;
  bool tracking_ = false;
  QScrollBar* scrollBar_;
};

}  // namespace penmoor
