/*
 * Fills combo boxes from lists of ComboItem and paints their entries. The base keeps one combo
 * entry per item in the same order, so a combo index also indexes Items(). Subclasses paint in
 * DrawItem: the pencil box renders a line sample into an image and puts the label over or beside
 * it, and the brush box paints the footprint ShapeOf builds.
 */
#include "shell/controls/item_combo_boxes.h"

#include <QPainter>
#include <algorithm>

#include "editing/tools/brush_shape_draw.h"
#include "platform/ui/string_table.h"
#include "platform/ui/system_colors.h"
#include "shell/controls/line_sample.h"
#include "shell/controls/thickness_text.h"

namespace penmoor {
namespace {

constexpr double kTwipsPerInch = 1440;
// A size item's footprint at scale 1.0.
constexpr int32_t kSizeSampleBreadth = 16;

// A nonzero factor scales the fixed 16 x 16 footprint, and the item's width, height and slant are
// ignored. With factor 0 those three are used, at scale 1.0.
BrushShape ShapeOf(const BrushDesc& brush) {
  if (brush.factor != 0) return {brush.shape, 0, brush.factor, kSizeSampleBreadth, kSizeSampleBreadth, 0};
  return {brush.shape, 0, kFixedOne, brush.width, brush.height, brush.slant};
}

QColor ItemInk(const QWidget& box, bool highlighted) {
  return GetSysColor(highlighted ? SysColor::kHighlightText : SysColor::kMenuText, box.palette());
}

}  // namespace

CItemComboBox::CItemComboBox(QWidget* parent, uint32_t id, const std::vector<ComboItem>& items)
    : CCustomComboBox(parent, id, false) {
  UseOwnerDrawing();
  items_ = items;
  for (const ComboItem& item : items_) addItem(EntryText(item));
}

void CItemComboBox::SetItems(const std::vector<ComboItem>& items) {
  const QSignalBlocker block(this);
  const int selected = currentIndex();
  items_ = items;
  clear();
  for (const ComboItem& item : items_) addItem(EntryText(item));
  // Selection is kept by position: entry 5 becomes 2 when three items remain, and an empty list
  // gives -1, no selection. Signals are blocked because clearing and refilling also move the
  // current index.
  setCurrentIndex(std::min(selected, count() - 1));
  update();
}

CPencilComboBox::CPencilComboBox(QWidget* parent, uint32_t id, const std::vector<ComboItem>& items,
                                 bool wideLayout)
    : CItemComboBox(parent, id, {}), wide_(wideLayout) {
  // Filled here and not through the base constructor, where the virtual EntryText would not yet
  // reach this class and wide_ would be unset.
  SetItems(items);
}

QString CPencilComboBox::EntryText(const ComboItem& item) const {
  const int32_t textId = !wide_ && item.shortTextId != 0 ? item.shortTextId : item.textId;
  return textId != 0 ? QString::fromStdString(LoadString(static_cast<uint32_t>(textId))) : QString();
}

QString CPencilComboBox::ItemText(int index) const {
  const ComboItem& item = Items()[static_cast<size_t>(index)];
  // Custom text is built from the item's present width, not from the stored entry text. The index
  // must be valid; DrawItem checks it first.
  if (item.custom) return QString::fromStdString(CustomThicknessText(item.line.width, wide_));
  return itemText(index);
}

void CPencilComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool highlighted) const {
  if (index < 0 || static_cast<size_t>(index) >= Items().size()) return;
  const ComboItem& item = Items()[static_cast<size_t>(index)];
  painter.setClipRect(rect);
  FillItemBackground(painter, rect, highlighted);
  const QString text = ItemText(index);
  const int textWidth = text.isEmpty() || wide_ ? 0 : painter.fontMetrics().horizontalAdvance(text);
  if (item.line.width >= 0) {
    const int dpi = logicalDpiY();
    // Twips to pixels, at least one pixel thick: at 96 dpi 60 twips are 4 pixels, so half is 2.
    // The line then starts at 3 without a label, or at 33 beside a 30-pixel one.
    const double half = std::max(1.0, item.line.width * dpi / kTwipsPerInch) / 2;
    const double from = text.isEmpty() ? half + 1 : textWidth + 1.5 * half;
    QImage sample(rect.size(), QImage::Format_RGB32);
    // The image is opaque and covers the background painted above, so it needs the matching colour
    // itself.
    sample.fill(highlighted ? GetSysColor(SysColor::kHighlight, palette()) : palette().color(QPalette::Base));
    DrawLineSample(sample, item.line, ItemInk(*this, highlighted), from, rect.width() - half - 1, dpi);
    painter.drawImage(rect.topLeft(), sample);
  }
  if (text.isEmpty()) return;
  painter.setPen(ItemInk(*this, highlighted));
  if (wide_) {
    const QRect box = painter.fontMetrics().boundingRect(rect, Qt::AlignCenter, text);
    // Clears the line from behind the label, which is drawn over its middle.
    FillItemBackground(painter, box, highlighted);
    painter.drawText(rect, Qt::AlignCenter, text);
  } else {
    painter.drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
}

void CBrushBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool highlighted) const {
  if (index < 0 || static_cast<size_t>(index) >= Items().size()) return;
  FillItemBackground(painter, rect, highlighted);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ItemInk(*this, highlighted));
  // right() is the last pixel inside, so 1 is added: pixels 0 to 119 give centre 60.
  const Point centre{(rect.left() + rect.right() + 1) / 2, (rect.top() + rect.bottom() + 1) / 2};
  PaintBrushShape(painter, centre, ShapeOf(Items()[static_cast<size_t>(index)].brush), kFixedOne);
}

}  // namespace penmoor
