/*
 * Builds the standard toolbar from one table of commands and keeps a zoom box in step with the
 * active drawing view. Each button's action is sent along the owner's route, or to the frame when
 * none is given, and the frame updates its state when idle. Zoom runs both ways: UpdateZoomText
 * writes the view's zoom into the box, and OnControlCommand turns a choice or typed text into a
 * zoom or a command. An in-place bar has no zoom box, so the zoom methods test for null first.
 */
#include "shell/frames/main_tool_bar.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <span>

#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "platform/ui/command_target.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/menu_builder.h"
#include "shell/controls/button_bitmaps.h"
#include "shell/controls/custom_combo_box.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/zoom_text.h"

namespace penmoor {
namespace {

struct Entry {
  uint32_t command;  // 0: a separator
  const char* name;
};

// Positions matter here: kFirstInPlaceEntry, kAlignIndex and kZoomSeparator count entries from 0,
// separators included. Adding or removing an entry before Context Help means adjusting them.
constexpr Entry kEntries[] = {
    {57600, "New"},   {57601, "Open"},       {57603, "Save"},   {0, nullptr},     {57607, "Print"},
    {57608, "Print Preview"}, {0, nullptr},  {57635, "Cut"},    {57634, "Copy"},  {57637, "Paste"},
    {0, nullptr},     {57643, "Undo"},       {57644, "Redo"},   {0, nullptr},     {32935, "Snap"},
    {0, nullptr},     {32773, "Smooth"},     {32774, "Straighten"}, {0, nullptr}, {32776, "Rotate"},
    {32775, "Scale"}, {32908, "Align"},      {0, nullptr},      {57668, "Context Help"},
};
// The in-place bar starts at Cut.
constexpr int kFirstInPlaceEntry = 7;
constexpr int kAlignIndex = 21;
constexpr int kZoomSeparator = 22;
constexpr int kSeparatorWidth = 6;
constexpr int kZoomBoxWidth = 100;
// One more than the eight zoom items, so the list opens without scrolling.
constexpr int kDroppedItems = 9;

struct ZoomItem {
  const char* text;
  int32_t factor;  // 0 Show Page, 1 Show All
};
// Apart from 0 and 1, the factors are 16.16 fixed point: 0x10000 is 100%, so 25% is 0x4000 and
// 800% is 0x80000.
constexpr ZoomItem kZoomItems[] = {
    {"Show Page", 0},   {"Show All", 1},    {"25%", 0x4000},   {"50%", 0x8000},
    {"100%", 0x10000},  {"200%", 0x20000},  {"400%", 0x40000}, {"800%", 0x80000},
};
constexpr int kHundredPercentItem = 4;

// A button picture drawn in code: the command's initials.
QIcon InitialsIcon(const char* name, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QFont font = painter.font();
  font.setPixelSize(size.height() / 2);
  font.setBold(true);
  painter.setFont(font);
  // The first two letters of the name are drawn, so Cut shows as "Cu".
  const QString text = QString::fromLatin1(name).left(2);
  painter.drawText(picture.rect(), Qt::AlignCenter, text);
  return QIcon(picture);
}

// The matrix scale is measured against the view's unit zoom, its scale at 100%: a scale twice the
// unit zoom gives 200.
double ViewZoomPercent(CTabloView& view) {
  Matrix m;
  view.GetDocToClientMatrix(m);
  return 100.0 * m.a / view.GetUnitZoom();
}

}  // namespace

CMainToolBar::CMainToolBar(MdiFrame& frame, QWidget* parent, BarOwner owner) : CBaseToolBar(parent), frame_(frame) {
  setObjectName(owner.inPlace ? "MainOleToolBar" : "MainToolBar");
  CommandTarget& route = owner.route != nullptr ? *owner.route : frame;
  // In place the table is entered at index 7, which leaves 17 of the 24 entries.
  for (const Entry& entry : std::span(kEntries).subspan(owner.inPlace ? kFirstInPlaceEntry : 0)) {
    if (entry.command == 0) {
      AddEntry(nullptr, kSeparatorWidth);
      continue;
    }
    QAction* action = NewCommandAction(this, entry.command, route);
    action->setText(entry.name);
    action->setIcon(InitialsIcon(entry.name, kLargeButtonImage));
    AddEntry(action);
    frame.AddIdleUpdatedAction(*action, &route);
  }
  SetCommandRoute(&route, kCmdToolbars);
  SetVertical(false);
  // zoom_ stays null from here on for an in-place bar.
  if (owner.inPlace) return;
  zoom_ = new CFontComboBox(this, kZoomBoxId, true);
  for (const ZoomItem& item : kZoomItems) zoom_->addItem(item.text, item.factor);
  zoom_->LimitEditText(kZoomTextLimit);
  zoom_->setMaxVisibleItems(kDroppedItems);
  QFont bold = zoom_->font();
  bold.setBold(true);
  zoom_->setFont(bold);
  zoom_->SetValue(kHundredPercentItem);
  PlaceZoomCombo();
}

void CMainToolBar::SetBarSizes(bool large, bool colour) {
  (void)colour;  // the pictures are drawn in the text colour either way
  // Must be set before PlaceZoomCombo, which gets its gaps from ControlSpacing: 10 for large
  // buttons, 7 for small ones.
  large_ = large;
  SetSizes(large ? QSize(32, 30) : QSize(24, 22), large ? kLargeButtonImage : kSmallButtonImage);
  PlaceZoomCombo();
}

void CMainToolBar::SetOrientation(bool vertical) {
  SetVertical(vertical);
  SetRowCount(vertical ? 17 : 1);
  PlaceZoomCombo();
}

void CMainToolBar::PlaceZoomCombo() {
  if (zoom_ == nullptr) return;
  const int spacing = ControlSpacing();
  const int height = zoom_->sizeHint().height();
  const QRect first = GetItemRect(0);
  if (IsVertical()) {
    SetSeparatorWidth(kZoomSeparator, height + 3 * spacing);
    zoom_->setGeometry(first.x() - 2, first.y() + first.height() + spacing, 2 * ButtonSize().width() + 1, height);
  } else {
    // The separator is widened to hold the box with a gap on each side: 10 + 100 + 10 = 120 with
    // large buttons, 114 with small ones.
    SetSeparatorWidth(kZoomSeparator, 2 * spacing + kZoomBoxWidth);
    const QRect align = GetItemRect(kAlignIndex);
    zoom_->setGeometry(align.x() + align.width() + spacing, first.y() + (first.height() - height) / 2, kZoomBoxWidth,
                       height);
  }
}

void CMainToolBar::UpdateZoomText(double percent) {
  // An open list or a busy box means the user is choosing or typing, and new text would overwrite
  // that.
  if (zoom_ == nullptr || zoom_->view()->isVisible() || zoom_->IsBusy()) return;
  zoom_->SetText(FormatZoomPercent(percent));
}

// A typed zoom outside 25 % to 800 %, or no number, shows the view's zoom
// again and changes nothing.
int CMainToolBar::OnControlCommand(uint32_t id) {
  CTabloView* view = ActiveView();
  if (id != kZoomBoxId || view == nullptr || zoom_ == nullptr) return 0;
  const int index = zoom_->currentIndex();
  std::optional<int32_t> factor;
  // The current index can still name an earlier choice after the user has typed something else.
  // The item's factor is taken only if the text matches it; other text is parsed.
  if (index >= 0 && zoom_->currentText() == zoom_->itemText(index)) {
    factor = zoom_->itemData(index).toInt();
  } else {
    factor = ReadZoomText(zoom_->currentText().toStdString());
  }
  if (!factor) {
    zoom_->SetText(FormatZoomPercent(ViewZoomPercent(*view)));
    return 0;
  }
  // 0 and 1 are markers from the list and not zooms. Show Page is sent to the view, Show All to
  // the frame.
  if (*factor == 0) {
    ExecuteCommand(*view, kCmdShowPage);
  } else if (*factor == 1) {
    ExecuteCommand(frame_, kCmdShowAll);
  } else {
    // The product is formed in 64 bits because it can exceed 32 before the shift. With a unit zoom
    // of 1000, 50% gives 1000 * 0x8000 >> 16 = 500.
    view->SetZoom(static_cast<int32_t>(static_cast<int64_t>(view->GetUnitZoom()) * *factor >> 16), nullptr, 0);
  }
  // The box shows the zoom the view really ended up with, so "Show Page" gives way to a
  // percentage.
  zoom_->SetText(FormatZoomPercent(ViewZoomPercent(*view)));
  return 0;
}

void CMainToolBar::ReturnFocusToView() {
  // Without an active drawing view the focus stays where it is.
  if (CTabloView* view = ActiveView()) view->setFocus();
}

}  // namespace penmoor
