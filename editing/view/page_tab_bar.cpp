// The page-tab bar's tabs measured and laid out, its scrolling, and its
// strip of the bar area.
#include "editing/view/page_tab_bar.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editing/view/bar_font.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/fonts/char_set.h"
#include "platform/gdi/text_bytes.h"
#include "platform/input/input_source.h"

namespace penmoor {

namespace {

constexpr int32_t kPointsPerInch = 72;

// Pixels of an em of that many points on a screen of that resolution,
// rounded as MulDiv rounds.
int32_t EmPixels(int32_t points, int32_t dotsPerInch) {
  // Adding half the divisor rounds to nearest: 8 points at 96 dots per inch give (768 + 36) / 72 =
  // 11, where plain division would give 10.
  return (points * dotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

}  // namespace

CPageTabBar::CPageTabBar(CTabloView& view, QWidget& parentFrame, CPageTabBar** ownerSlot,
                         const PageTabStyle& style, bool interactive)
    : QWidget(&parentFrame), view_(&view), interactive_(interactive), style_(style), ownerSlot_(ownerSlot) {
  // Every paint covers all of its area, so nothing is erased before it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const int32_t em = EmPixels(style_.fontPoints, logicalDpiX());
  font_ = BarFont(em, true);
  barWidth_ = style_.margin + em;
  if (ownerSlot_ != nullptr) *ownerSlot_ = this;
  show();
}

CPageTabBar::~CPageTabBar() {
  // Only a slot that still names this bar is cleared; a newer bar entered there stays.
  if (ownerSlot_ != nullptr && *ownerSlot_ == this) *ownerSlot_ = nullptr;
}

// Page pointers and the slot are dropped as well as the view, so neither a repaint nor the
// destructor reaches through them afterwards.
void CPageTabBar::ForgetView() {
  view_ = nullptr;
  ownerSlot_ = nullptr;
  tabs_.clear();
  pages_.clear();
  update();
}

void CPageTabBar::SetInPlace(bool inPlace) {
  inPlace_ = inPlace;
  LayOut();
  update();
}

QString PageTabText(const CDocumentPage& page) {
  QString text;
  // The length is bounded by the array, since a name that fills it need not end in a zero byte.
  const auto length = static_cast<int32_t>(strnlen(page.displayName, sizeof page.displayName));
  for (const DecodedChar& c : DecodeTextBytes(page.displayName, length, kAnsiCharSet)) text += c.text;
  return text;
}

// Fills tabs_ and pages_ in step, so one index serves both. A negative tabWidth means the page's
// name must be measured; the result is kept in the page and later calls reuse it. LayOut comes
// last because the total length decides whether arrows show.
void CPageTabBar::MeasureTabs() {
  tabs_.clear();
  pages_.clear();
  const CTabloDoc* doc = view_ != nullptr ? view_->TabloDoc() : nullptr;
  std::vector<int32_t> widths;
  if (doc != nullptr) {
    const QFontMetrics metrics(font_);
    for (CDocumentPage* page = doc->firstPage; page != nullptr; page = page->nextPage) {
      if (page->tabWidth < 0) page->tabWidth = metrics.horizontalAdvance(PageTabText(*page));
      widths.push_back(page->tabWidth);
      pages_.push_back(page);
    }
  }
  tabs_ = LayOutTabs(widths, style_);
  totalLength_ = TotalTabLength(tabs_, style_);
  LayOut();
}

void CPageTabBar::LayOut() {
  rects_ = LayOutBar(width(), height(), inPlace_, totalLength_, scrollOffset_);
}

void CPageTabBar::Refresh() {
  MeasureTabs();
  update();
}

// Measures first, so that the tab's position and the tab area are current; if the shown page is
// not in the list, nothing scrolls.
void CPageTabBar::ScrollToCurrentTab() {
  MeasureTabs();
  const CDocumentPage* shown = view_ != nullptr ? view_->ShownPage() : nullptr;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i] != shown) continue;
    const int32_t delta = ScrollToShowTab(tabs_[i], scrollOffset_, rects_.tabArea.Height(), style_);
    if (delta != 0) ScrollBy(delta, false);
    return;
  }
}

bool CPageTabBar::ScrollStepDue() {
  // With nextScrollTime_ at 0xFFFFFFF0 and a count wrapped to 0x10, the difference is 32, so the
  // step is due.
  const uint32_t now = CurrentInputSource().TickCount();
  // Signed, so the comparison holds across the tick count's wrap.
  if (static_cast<int32_t>(now - nextScrollTime_) < 0) return false;
  nextScrollTime_ = now + kScrollMilliseconds;
  return true;
}

void CPageTabBar::ScrollBy(int32_t delta, bool throttled) {
  // A due step uses up its time slot even if clamping then leaves the offset unchanged.
  if (throttled && !ScrollStepDue()) return;
  const int32_t offset = ClampScrollOffset(scrollOffset_ + delta, totalLength_, rects_);
  if (offset == scrollOffset_) return;
  const int32_t moved = offset - scrollOffset_;
  scrollOffset_ = offset;
  const bool arrowsWere = rects_.arrowsShown;
  LayOut();
  // The tab pixels (with a reorder mark, which moves with its tabs) move;
  // only what scrolls into view is drawn.
  if (arrowsWere != rects_.arrowsShown) {
    // Showing or hiding the arrows changes the tab area's height, so moving pixels would not give
    // the right picture.
    repaint();
    return;
  }
  const QRect area = rects_.tabArea.ToQRect();
  scroll(0, -moved, area);
  const int32_t exposed = std::min(std::abs(moved), area.height());
  // Moving on by 50 in a tab area 200 high shifts the pixels up and redraws rows 150 to 199;
  // moving back redraws the top rows. A move longer than the area redraws just the area.
  repaint(moved > 0 ? QRect(area.left(), area.bottom() + 1 - exposed, area.width(), exposed)
                    : QRect(area.left(), area.top(), area.width(), exposed));
}

void CPageTabBar::TakeLayoutSpace(QRect& layout) {
  QRect strip = layout;
  // QRect's right() is the last pixel inside, hence the + 1: a layout of columns 0 to 799 and a
  // bar 19 wide give a strip from 781 to 799, and the layout then ends at 780.
  strip.setLeft(layout.right() + 1 - barWidth_);
  setGeometry(strip);
  layout.setRight(strip.left() - 1);
}

void CPageTabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MeasureTabs();
}

}  // namespace penmoor
