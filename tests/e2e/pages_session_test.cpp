// Pages as a person uses them on a virtual X screen: Format > Add Page
// brings the page tabs with the new page's tab current, a double click on
// it and typing rename it (its tab grows), the rulers come with Ctrl+R
// and follow the page as it scrolls and zooms, a click on the first tab
// goes back to the first page, and holding its tab and dragging it below
// the last moves it there. The saved file holds both pages in that
// order; the screen (before the drag) goes to the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/editor_fixture.h"
#include "tests/e2e/saved_drawing.h"

namespace penmoor {
namespace {

using PagesSessionTest = EditorFixture;

constexpr QPoint kMenuBarEmptyEnd(700, 8);
// A tab is longer than this; the white line along a tab's top is not.
constexpr int kMinTabRun = 10;

bool ColumnDark(const QImage& s, int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    if (!IsDark(s.pixel(x, y))) return false;
  }
  return true;
}

// The column of the page-tab bar's black left edge: the last dark column
// of the window's rows before the screen's dark background; the page
// gives the rows to look at. Nothing while the bar is not there.
std::optional<int> TabBarLeft(const QImage& s, const QRect& page) {
  const int top = page.top() + 20;
  const int bottom = page.bottom() - 40;
  int background = s.width();
  while (background > page.center().x() && ColumnDark(s, background - 1, top, bottom)) --background;
  for (int x = background - 1; x > page.center().x(); --x) {
    if (ColumnDark(s, x, top, bottom)) {
      // The bar is a little wider than its font, and light inside.
      if (background - x > 30 || IsDark(s.pixel(x + 1, page.center().y()))) return std::nullopt;
      return x;
    }
  }
  return std::nullopt;
}

// The current tab, white, as rows of the screen: inside the bar's edge
// only the tabs' faces show.
struct TabSpan {
  int top = 0;
  int length = 0;
};
std::optional<TabSpan> CurrentTab(const QImage& s, const QRect& page) {
  const std::optional<int> left = TabBarLeft(s, page);
  if (!left) return std::nullopt;
  const int x = *left + 1;
  for (int y = page.top() - 30; y < page.bottom(); ++y) {
    int run = 0;
    while (y + run < page.bottom() && IsWhite(s.pixel(x, y + run))) ++run;
    if (run >= kMinTabRun) return TabSpan{y, run};
    y += run;
  }
  return std::nullopt;
}

// The topmost row of the column with ink at or below from.
int FirstInk(const QImage& s, int x, int from, int to) {
  for (int y = from; y < to; ++y) {
    if (IsDark(s.pixel(x, y))) return y;
  }
  return -1;
}

// The lowest row of the column with ink above from.
int LastInk(const QImage& s, int x, int from, int to) {
  for (int y = from - 1; y >= to; --y) {
    if (IsDark(s.pixel(x, y))) return y;
  }
  return -1;
}

// How many rows of the strip (columns left..right) read the same in both
// pictures with the second shifted up by d.
double SameRowsShifted(const QImage& a, const QImage& b, int left, int right, int top, int bottom, int d) {
  int same = 0;
  int rows = 0;
  for (int y = top; y + d < bottom; ++y) {
    ++rows;
    bool equal = true;
    for (int x = left; x < right && equal; ++x) equal = a.pixel(x, y + d) == b.pixel(x, y);
    same += equal ? 1 : 0;
  }
  return rows == 0 ? 0 : static_cast<double>(same) / rows;
}

TEST_F(PagesSessionTest, PagesAreAddedRenamedByTheirTabsAndShownWithRulers) {
  const QRect page = StartOnDrawing();
  ASSERT_GT(page.width(), 400);

  // Format > Add Page: the bar comes, the new page's tab current, below
  // the first.
  Keys("alt+o");
  ASSERT_TRUE(x.Do({"sleep", "0.5"}));
  Keys("a");
  QImage shown;
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return CurrentTab(s, page).has_value(); }, &shown))
      << "no page tabs";
  const int barLeft = *TabBarLeft(shown, page);
  const TabSpan second = *CurrentTab(shown, page);
  EXPECT_GT(second.top, page.top() + kMinTabRun) << "the first page's tab above it";

  // A double click on it and typing rename the page; the tab grows.
  const QPoint secondTab(barLeft + 9, second.top + second.length / 2);
  ASSERT_TRUE(x.Do(QStringList{"mousemove"} << Number(secondTab) << "click" << "--repeat" << "2" << "1"));
  ASSERT_TRUE(x.Do({"sleep", "1"}));
  Keys("ctrl+a");
  Type("The back cover");
  Keys("Return");
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) {
    const std::optional<TabSpan> tab = CurrentTab(s, page);
    return tab && tab->length > second.length + 30;
  })) << "the renamed tab did not grow";
  // Without a window manager the closed dialog leaves no window with the
  // keyboard focus: a click on the menu bar's empty end gives it back.
  ClickAt(kMenuBarEmptyEnd);

  // A loop to follow on the page, then the rulers.
  const QPoint loop = page.center();
  ClickToolButton(kPencilButton);
  DrawLoop(loop);
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, loop); })) << "the loop";
  Keys("ctrl+r");
  QImage ruled;
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return !IsWhite(s.pixel(page.left() + 2, page.center().y())); },
                              &ruled))
      << "no vertical ruler at the page's left";
  // The vertical ruler: from the view's old left edge (a white line, then
  // the ruler's face) to the page.
  int pageLeft = page.left() + 2;
  while (!IsWhite(ruled.pixel(pageLeft, page.center().y()))) ++pageLeft;
  // The loop's lowest point, which stays in view as the page scrolls up;
  // the horizontal scroll bar runs below it.
  const int viewBottom = page.bottom() - 20;
  const int loopBottom = LastInk(ruled, loop.x(), viewBottom, loop.y());
  ASSERT_GT(loopBottom, 0);

  // The wheel, off the loop's column, scrolls the page up; the ruler's
  // picture moves with it.
  ASSERT_TRUE(x.Do(QStringList{"mousemove"} << Number(loop + QPoint(150, 150)) << "click" << "5"));
  QImage scrolled;
  ASSERT_TRUE(x.WaitForScreen(
      [&](const QImage& s) { return LastInk(s, loop.x(), viewBottom, page.top()) != loopBottom; }, &scrolled))
      << "the wheel did not scroll";
  const int moved = loopBottom - LastInk(scrolled, loop.x(), viewBottom, page.top());
  ASSERT_GT(moved, 0);
  EXPECT_GT(SameRowsShifted(ruled, scrolled, page.left() + 1, pageLeft - 1, page.top() + 20, page.bottom() - 20, moved), 0.9)
      << "the vertical ruler did not follow the page by " << moved << " pixels";

  // Ctrl+2 fits the page, 7.5 inches wide, at the view's left edge: the
  // horizontal ruler's ticks of 0 and 7 inches stand over it.
  Keys("ctrl+2");
  QImage zoomed;
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return !LoopShown(s, loop); }, &zoomed)) << "no zoom";
  const int rulerSize = pageLeft - page.left();
  const int row = page.top() + rulerSize + 30;
  int pageRight = pageLeft;
  while (pageRight < page.right() && IsWhite(zoomed.pixel(pageRight + 1, row))) ++pageRight;
  ASSERT_LT(pageRight - pageLeft, page.width() * 3 / 4) << "the whole page shows";
  const double inch = (pageRight + 1 - pageLeft) / 7.5;
  const auto tickAt = [&](int x) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (FirstInk(zoomed, x + dx, page.top() + 1, page.top() + rulerSize - 1) > 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(tickAt(pageLeft)) << "0 at x " << pageLeft;
  EXPECT_TRUE(tickAt(pageLeft + static_cast<int>(std::lround(7 * inch)))) << "7 inches of " << inch << " pixels";

  // A click on the first tab: the first page is current again.
  const TabSpan renamed = *CurrentTab(zoomed, page);
  ClickAt(QPoint(barLeft + 9, page.top() + 8));
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) {
    const std::optional<TabSpan> tab = CurrentTab(s, page);
    return tab && tab->top < renamed.top;
  }, &shown)) << "the first tab did not become current";
  shown.save(QString::fromStdString(PENMOOR_SCREENSHOT_DIR "/pages_session.png"));
  const TabSpan first = *CurrentTab(shown, page);

  // Held on its tab, the first page is dragged below the last tab.
  const QPoint held(barLeft + 9, first.top + 5);
  const QPoint below(barLeft + 9, renamed.top + renamed.length + 40);
  QStringList drag{"mousemove"};
  drag << Number(held) << "mousedown" << "1" << "sleep" << "0.7";
  for (int i = 1; i <= 6; ++i) drag << "mousemove" << Number(held + (below - held) * i / 6) << "sleep" << "0.05";
  drag << "mouseup" << "1";
  ASSERT_TRUE(x.Do(drag));
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) {
    const std::optional<TabSpan> tab = CurrentTab(s, page);
    return tab && tab->top > first.top + kMinTabRun;
  })) << "the first page's tab did not move down";
  Keys("ctrl+s");
  Quit();

  const SavedDrawing saved(drawingPath);
  std::vector<std::string> names;
  for (CDocumentPage* p = saved.document.firstPage; p != nullptr; p = p->nextPage) names.emplace_back(p->displayName);
  EXPECT_EQ(names, (std::vector<std::string>{"The back cover", "Page 1"}));
  ASSERT_NE(saved.document.firstPage->nextPage, nullptr);
  EXPECT_EQ(saved.document.currentPage, saved.document.firstPage->nextPage) << "the page moved is shown";
}

}  // namespace
}  // namespace penmoor
