// Presses in the page-tab bar. A press on an arrow scrolls while the
// button is held on it; a click on a tab shows its page, drawing the tab
// current before the page is loaded; in an interactive bar a double
// click renames the page, holding the button moves the page by its tab,
// and the right button opens the page menu. The loops read the current
// input source, so scripts drive them as they drive the tools.
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/page_tab_bar.h"
#include "editing/view/page_tab_bar_cursor.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_command_ids.h"
#include "model/document/tablo_doc.h"
#include "platform/input/input_source.h"
#include "platform/ui/menu_builder.h"

namespace penmoor {

QPoint CPageTabBar::PointerInClient() { return mapFromGlobal(CurrentInputSource().CursorPos()); }

void CPageTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
}

void CPageTabBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDblClk(event->position().toPoint());
}

void CPageTabBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) OnRButtonUp(event->position().toPoint());
}

void CPageTabBar::OnLButtonDown(QPoint point) { Press(point, false); }

void CPageTabBar::OnLButtonDblClk(QPoint point) { Press(point, true); }

void CPageTabBar::Press(QPoint point, bool doubleClick) {
  if (view_ == nullptr) return;
  const uint32_t pressTime = CurrentInputSource().TickCount();
  MeasureTabs();
  if (rects_.arrowsShown) {
    if (rects_.upArrow.Contains(point)) return TrackArrow(Arrow::kUp);
    if (rects_.downArrow.Contains(point)) return TrackArrow(Arrow::kDown);
  }
  const int hit = TabAt(tabs_, point.y() + scrollOffset_, style_);
  if (hit < 0) return;
  if (doubleClick && interactive_) {
    ExecuteCommand(*view_, kCmdRenamePage);
    return;
  }
  // The tab is seen chosen at once, while its page may still be loading.
  highlightedPage_ = pages_[static_cast<size_t>(hit)];
  repaint();
  highlightedPage_ = nullptr;
  const QPointer<CPageTabBar> alive(this);
  view_->GoToPage(*pages_[static_cast<size_t>(hit)]);
  if (alive.isNull() || !interactive_) return;
  InputSource& source = CurrentInputSource();
  while (source.PrimaryButtonDown()) {
    source.DiscardViewInput(*this);
    if (source.TickCount() - pressTime > kHoldMilliseconds) {
      TrackReorder();
      return;
    }
    source.WaitForInput();
  }
}

void CPageTabBar::RepaintArrow(Arrow arrow) {
  repaint((arrow == Arrow::kUp ? rects_.upArrow : rects_.downArrow).ToQRect());
}

void CPageTabBar::TrackArrow(Arrow arrow) {
  InputSource& source = CurrentInputSource();
  // The first step comes at once.
  nextScrollTime_ = source.TickCount();
  while (source.PrimaryButtonDown()) {
    source.DiscardViewInput(*this);
    const BarRect& button = arrow == Arrow::kUp ? rects_.upArrow : rects_.downArrow;
    const bool inside = button.Contains(PointerInClient());
    if (inside != (pressedArrow_ == arrow)) {
      pressedArrow_ = inside ? arrow : Arrow::kNone;
      RepaintArrow(arrow);
    }
    if (inside) ScrollBy(arrow == Arrow::kUp ? -kScrollStep : kScrollStep, true);
    source.WaitForInput();
  }
  pressedArrow_ = Arrow::kNone;
  if (rects_.arrowsShown) RepaintArrow(arrow);
}

void CPageTabBar::SetInsertMark(int32_t mark) {
  if (mark == insertMark_) return;
  // Only the two bands change.
  const QRegion changed = QRegion(MarkRect(insertMark_)) + QRegion(MarkRect(mark));
  insertMark_ = mark;
  repaint(changed);
}

void CPageTabBar::TrackReorder() {
  InputSource& source = CurrentInputSource();
  nextScrollTime_ = source.TickCount();
  SetToolCursor(kCursorPageDrag);
  DropTarget target;
  while (source.PrimaryButtonDown()) {
    source.DiscardViewInput(*this);
    const QPoint p = PointerInClient();
    switch (DragZoneAt(p, rects_.tabArea)) {
      case DragZone::kAbove: ScrollBy(-kScrollStep, true); break;
      case DragZone::kBelow: ScrollBy(kScrollStep, true); break;
      case DragZone::kOnTabs: target = DropTargetAt(tabs_, p.y() + scrollOffset_, style_); break;
      case DragZone::kOutside: target = {}; break;
    }
    SetInsertMark(target.mark);
    source.WaitForInput();
  }
  SetInsertMark(-1);
  SetToolCursor(kCursorArrowNothing);
  MovePage(target);
}

void CPageTabBar::MovePage(const DropTarget& target) {
  CTabloDoc* doc = view_ != nullptr ? view_->TabloDoc() : nullptr;
  CDocumentPage* moved = view_ != nullptr ? view_->ShownPage() : nullptr;
  if (doc == nullptr || moved == nullptr || target.index < 0) return;
  CDocumentPage* beside = pages_[static_cast<size_t>(target.index)];
  CDocumentPage* after = target.after ? beside : beside->previousPage;
  // Dropped where it already is: the order stays and so does the file.
  if (after == moved || after == moved->previousPage) return;
  moved->Unlink();
  doc->InsertPageAfter(moved, after);
}

std::unique_ptr<QMenu> CPageTabBar::CreateTabMenu() {
  if (!interactive_ || view_ == nullptr) return nullptr;
  const MenuItem popup = Popup("Page Tab", {{kCmdAddPage, "Add Page", {}},
                                             {kCmdDeletePage, "Delete Page", {}},
                                             {kCmdRenamePage, "Rename Page...", {}}});
  auto menu = std::make_unique<QMenu>(QString::fromStdString(popup.text));
  BuildPopupMenu(*menu, popup, *view_);
  UpdateMenu(*menu, *view_);
  return menu;
}

void CPageTabBar::OnRButtonUp(QPoint point) {
  if (std::unique_ptr<QMenu> menu = CreateTabMenu()) menu->exec(mapToGlobal(point));
}

}  // namespace penmoor
