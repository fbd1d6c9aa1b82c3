// CPageTabBar: the strip of page tabs along a drawing view's right edge,
// one tab per page in page order, each page's name written downwards. A
// click shows that page, a double click renames it, holding the button
// on a tab and dragging moves the page in the order, and the right
// button opens the page menu. A clip-art window's bar is smaller and
// only switches pages. Its sections, one file each:
//
//   page_tab_bar.cpp           measuring, layout, scrolling, the bar's strip
//   page_tab_bar_paint.cpp     the tabs, the arrow buttons and the reorder mark
//   page_tab_bar_tracking.cpp  presses: arrows, clicks, the reorder drag, the menu
//   page_tab_bar_geometry.cpp  where things lie, as plain values
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "editing/view/page_tab_bar_geometry.h"
#include "platform/ui/layout_bar.h"

class QMenu;

namespace penmoor {

class CDocumentPage;
class CTabloView;

// A page's display name (Windows-1252 bytes) as its tab shows it.
QString PageTabText(const CDocumentPage& page);

// The "Page Tab" menu of an interactive bar.
inline constexpr int kPageTabMenu = 480;

class CPageTabBar : public QWidget, public LayoutBar {
 public:
  // Scrolling by an arrow or a drag past the tabs moves this far, at most
  // once per kScrollMilliseconds.
  static constexpr int32_t kScrollStep = 50;
  static constexpr uint32_t kScrollMilliseconds = 150;
  // Holding the button this long on a tab starts moving its page.
  static constexpr uint32_t kHoldMilliseconds = 400;

  // A bar for view, a child of its parent frame; *ownerSlot points to the
  // bar until it goes. Interactive bars rename, reorder and have a menu.
  CPageTabBar(CTabloView& view, QWidget& parentFrame, CPageTabBar** ownerSlot,
              const PageTabStyle& style = kDrawingViewTabs, bool interactive = true);
  ~CPageTabBar() override;

  // The view goes before its bar: the bar then shows no tabs.
  void ForgetView();
  // The document is edited in place in a container: no line along the
  // left edge, narrower arrows.
  void SetInPlace(bool inPlace);

  // The document's pages changed: every tab is measured again if its
  // page forgot its width, and the whole bar is repainted.
  void Refresh();
  // Scrolls so that the view's page's tab is seen whole.
  void ScrollToCurrentTab();

  // LayoutBar: the bar takes its width off the right of the layout.
  void TakeLayoutSpace(QRect& layout) override;

  // Presses in client pixels; arrows and drags then read the current
  // input source until the button is released.
  void OnLButtonDown(QPoint point);
  void OnLButtonDblClk(QPoint point);
  void OnRButtonUp(QPoint point);
  // The "Page Tab" menu, its items' states from the view's update
  // handlers and its commands sent to the view; null for a bar that is
  // not interactive or has no view.
  std::unique_ptr<QMenu> CreateTabMenu();

  int32_t BarWidth() const { return barWidth_; }
  int32_t ScrollOffset() const { return scrollOffset_; }
  int32_t TotalLength() const { return totalLength_; }
  const BarRects& Rects() const { return rects_; }
  // The reorder mark (tab coordinates), -1 while none shows.
  int32_t InsertMark() const { return insertMark_; }
  bool Interactive() const { return interactive_; }
  const PageTabStyle& Style() const { return style_; }
  // The tabs as last measured, in page order, and their pages.
  const std::vector<TabRun>& Tabs() const { return tabs_; }
  const std::vector<CDocumentPage*>& Pages() const { return pages_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Arrow : uint8_t { kNone, kUp, kDown };

  void MeasureTabs();
  void LayOut();
  void ScrollBy(int32_t delta, bool throttled);
  // Scrolling may go on now; a throttled step then waits its time.
  bool ScrollStepDue();
  void Press(QPoint point, bool doubleClick);
  void TrackArrow(Arrow arrow);
  // After a long press on the tab of the view's page.
  void TrackReorder();
  void MovePage(const DropTarget& target);
  void SetInsertMark(int32_t mark);
  void RepaintArrow(Arrow arrow);
  QPoint PointerInClient();

  void PaintTab(QPainter& painter, const TabRun& tab, const CDocumentPage& page, bool current) const;
  void PaintArrowButton(QPainter& painter, const BarRect& button, bool up, bool pressed) const;
  // The mark's band in client pixels; empty for no mark.
  QRect MarkRect(int32_t mark) const;
  // The page drawn as current.
  CDocumentPage* CurrentPage() const;

  CTabloView* view_;
  CDocumentPage* highlightedPage_ = nullptr;  // drawn as current while a click switches pages
  int32_t barWidth_ = 0;                      // pixels
  int32_t scrollOffset_ = 0;                  // pixels of tabs scrolled away at the top
  int32_t totalLength_ = 0;
  int32_t insertMark_ = -1;
  bool inPlace_ = false;
  bool interactive_;
  Arrow pressedArrow_ = Arrow::kNone;
  PageTabStyle style_;
  BarRects rects_;
  uint32_t nextScrollTime_ = 0;  // input source milliseconds
  CPageTabBar** ownerSlot_;
  QFont font_;
  std::vector<TabRun> tabs_;
  std::vector<CDocumentPage*> pages_;
};

}  // namespace penmoor
