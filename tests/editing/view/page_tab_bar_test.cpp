// The page-tab bar: where its tabs and arrows lie, and what clicks, holds,
// drags and the right button do to the pages of a drawing shown beside
// it, with the pointer played from scripts.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "editing/tools/tool_ids.h"
#include "editing/view/page_tab_bar_cursor.h"
#include "editing/view/ruler_bar.h"
#include "editing/view/view_command_ids.h"
#include "platform/ui/command_target.h"
#include "platform/ui/menu_builder.h"
#include "tests/editing/view/page_tab_bar_fixture.h"

namespace penmoor {
namespace {

// Names of 30, 40 and 20 pixels with the drawing view's sizes: the tabs
// start at 0, 43 and 96, each hit up to the next one's start.
constexpr int32_t kWidths[] = {30, 40, 20};

// The gap between tabs comes to 13 pixels here: 0 + 30 + 13 gives 43, and 43 + 40 + 13 gives 96.
// The last tab takes the same gap, so it is hit up to 96 + 20 + 13 = 129, exclusive, although its
// drawing runs on to 135. A click in that drawn tail selects nothing, as the last pair of hits
// shows.
TEST(PageTabGeometry, TabsAreHitFromTheirStartToTheNextOnesStart) {
  const std::vector<TabRun> tabs = LayOutTabs(kWidths, kDrawingViewTabs);
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(tabs[1].pos, 43);
  EXPECT_EQ(tabs[2].pos, 96);
  EXPECT_EQ(TotalTabLength(tabs, kDrawingViewTabs), 135) << "the last tab drawn whole, 18 past its name";
  const struct {
    int32_t y;
    int tab;
  } hits[] = {{-1, -1}, {0, 0}, {42, 0}, {43, 1}, {95, 1}, {96, 2}, {128, 2}, {129, -1}};
  for (const auto& h : hits) EXPECT_EQ(TabAt(tabs, h.y, kDrawingViewTabs), h.tab) << "y " << h.y;
}

// The arrows take 28 pixels off the foot of the bar: a height of 100 leaves the tab area 72, and
// 200 leaves 172. An offset other than zero also brings them out when the tabs would fit, since
// the user needs a way to scroll back. Their rects are filled in even when hidden, so arrowsShown
// has to be checked before they are used.
TEST(PageTabGeometry, ArrowsComeWhenTheTabsDoNotFitOrAreScrolled) {
  const struct {
    const char* name;
    int32_t height, total, offset;
    bool inPlace;
    BarRects expected;
  } cases[] = {
      {"overflowing", 100, 135, 0, false, {true, {0, 0, 19, 72}, {0, 72, 20, 87}, {0, 86, 20, 101}}},
      {"fitting", 200, 135, 0, false, {false, {0, 0, 19, 200}, {0, 172, 20, 187}, {0, 186, 20, 201}}},
      {"fitting but scrolled", 200, 135, 10, false, {true, {0, 0, 19, 172}, {0, 172, 20, 187}, {0, 186, 20, 201}}},
      {"in place", 100, 135, 0, true, {true, {0, 0, 19, 73}, {0, 73, 19, 87}, {0, 86, 19, 100}}},
  };
  for (const auto& c : cases) {
    // Outside in-place editing the arrows reach one pixel past the bar's width of 19 and past its
    // foot, and they overlap by one row. In place they end exactly at 19 and 100, with the tab
    // area one pixel taller.
    const BarRects r = LayOutBar(19, c.height, c.inPlace, c.total, c.offset);
    EXPECT_EQ(r.arrowsShown, c.expected.arrowsShown) << c.name;
    EXPECT_EQ(r.tabArea, c.expected.tabArea) << c.name;
    EXPECT_EQ(r.upArrow, c.expected.upArrow) << c.name;
    EXPECT_EQ(r.downArrow, c.expected.downArrow) << c.name;
  }
  const BarRects overflowing = LayOutBar(19, 100, false, 135, 0);
  // The largest offset is the total length less the tab area: 135 - 72 = 63. For a total of 60
  // that difference is negative, and the offset has to become 0 rather than -12.
  EXPECT_EQ(ClampScrollOffset(1000, 135, overflowing), 135 - 72) << "the last tab just seen above the arrows";
  EXPECT_EQ(ClampScrollOffset(-5, 135, overflowing), 0);
  EXPECT_EQ(ClampScrollOffset(30, 60, overflowing), 0) << "tabs shorter than the area never scroll";
}

// The result is a change to the offset, not a new offset. In the first case the tab needs 96 + 20
// + 18 + 9 = 143 pixels, and 143 - 72 = 71, the same as 96 - 25. In the second, 40 - 49 leaves -9,
// so the function does not clamp and the offset must still go through a limit at 0.
TEST(PageTabGeometry, ScrollingToATabKeepsItAFontSizeInFromEitherEnd) {
  const struct {
    TabRun tab;
    int32_t offset, areaHeight, delta;
  } cases[] = {
      {{96, 20}, 0, 72, 96 - 25},  // below: its end 18 + 9 above the area's foot
      {{0, 30}, 40, 72, -49},      // above: 9 below the area's top
      {{43, 40}, 30, 100, 0},      // seen already
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollToShowTab(c.tab, c.offset, c.areaHeight, kDrawingViewTabs), c.delta) << c.tab.pos;
  }
}

// A target holds the tab index, whether the page goes after it, and where the mark is drawn. The
// halves are those of the hit range, gap included: the second tab runs from 43 to 96, so 50 is in
// its upper half and 90 in its lower. After tab 0 and before tab 1 are different targets with one
// mark, 43. Above the first tab the target is the default one.
TEST(PageTabGeometry, ADraggedTabDropsBeforeOrAfterTheTabUnderIt) {
  const std::vector<TabRun> tabs = LayOutTabs(kWidths, kDrawingViewTabs);
  const struct {
    int32_t y;
    DropTarget target;
  } cases[] = {
      {2, {0, false, 0}},    // upper half of the first tab: first
      {30, {0, true, 43}},   // its lower half
      {50, {1, false, 43}},  // the second tab's upper half marks the same place
      {90, {1, true, 96}},
      {200, {2, true, 129}},  // below the last tab: after it, marked at its end
      {-5, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DropTargetAt(tabs, c.y, kDrawingViewTabs), c.target) << "y " << c.y;

  // The drag tolerates 10 pixels to either side: x from -10 to 28 is still on the tabs, because
  // the right edge 19 is exclusive. Below, the zone covers 50 rows, 72 to 121. The cases sit on
  // both sides of these limits so that an off-by-one shows.
  const BarRect tabArea{0, 0, 19, 72};
  const struct {
    QPoint p;
    DragZone zone;
  } zones[] = {{{5, 30}, DragZone::kOnTabs},  {{5, -10}, DragZone::kAbove},   {{5, -51}, DragZone::kOutside},
               {{-10, 30}, DragZone::kOnTabs}, {{-11, 30}, DragZone::kOutside}, {{5, 72}, DragZone::kBelow},
               {{5, 121}, DragZone::kBelow},   {{5, 122}, DragZone::kOutside},  {{28, 30}, DragZone::kOnTabs},
               {{29, 30}, DragZone::kOutside}};
  for (const auto& z : zones) EXPECT_EQ(DragZoneAt(z.p, tabArea), z.zone) << z.p.x() << "," << z.p.y();
  // The band begins 3 pixels above its mark, 50 - 3 = 47, and would run past 52 if the tab area
  // did not cut it.
  EXPECT_EQ(MarkBand(50, 19, {0, 0, 19, 52}), (BarRect{0, 47, 19, 52})) << "cut off at the tab area's foot";
}

// Three tabs fit into 400 pixels, so the offset stays 0 and the positions computed from the tabs
// hold from one click to the next.
TEST_F(PageTabBarTest, TheBarStandsRightOfTheViewAndClicksGoToTheTabHit) {
  Open(3);
  CPageTabBar& bar = *Bar();
  EXPECT_EQ(bar.BarWidth(), 7 + 12) << "9 points on a 96 dpi screen";
  EXPECT_EQ(bar.geometry(), QRect(360 - bar.BarWidth(), 0, bar.BarWidth(), 400));
  EXPECT_EQ(view->geometry(), QRect(0, 0, 360 - bar.BarWidth(), 400));
  ASSERT_EQ(bar.Tabs().size(), 3u);
  EXPECT_FALSE(bar.Rects().arrowsShown);
  for (CDocumentPage* page : Chain()) EXPECT_GT(page->tabWidth, 20) << "measured";

  const std::vector<CDocumentPage*> pages = Chain();
  const int32_t gap = bar.Style().tabGap;
  // A tab's width plus the gap, counted from its own start, is where the next tab begins; one
  // pixel less is its own last. The clicks test both sides of that border through real input, and
  // the last one falls past the final tab and leaves the shown page as it was.
  Click(bar, {8, TabY(0, bar.Tabs()[0].width + gap)});  // the second tab's first pixel
  EXPECT_EQ(view->ShownPage(), pages[1]);
  Click(bar, {8, TabY(2, bar.Tabs()[2].width + gap - 1)});  // the third tab's last pixel
  EXPECT_EQ(view->ShownPage(), pages[2]);
  Click(bar, {8, TabY(2, bar.Tabs()[2].width + gap)});  // below every tab
  EXPECT_EQ(view->ShownPage(), pages[2]);
  // Switching pages is not an edit, so the drawing must not ask to be saved because of it.
  EXPECT_FALSE(drawing.IsModified());
}

// Reading a page can take time, so the bar has to be repainted before the load begins. The test
// reads the window's backing store from inside the load hook; grabbing the widget would paint it
// afresh and pass even if nothing had reached the screen.
TEST_F(PageTabBarTest, AClickShowsTheTabCurrentBeforeItsPageIsLoaded) {
  Open(3);
  CPageTabBar& bar = *Bar();
  // Without an exposed window there is no backing store image to read, and OnScreen would return a
  // null image.
  ExposeArea();
  bar.repaint();
  const QPoint first(8, TabY(0, 4));
  const QPoint third(8, TabY(2, 4));
  ASSERT_EQ(OnScreen(bar).pixel(first) & 0xFFFFFF, 0xFFFFFFu) << "the view's page is drawn white";
  ASSERT_NE(OnScreen(bar).pixel(third) & 0xFFFFFF, 0xFFFFFFu);
  QImage whileLoading;
  // The hook runs before the page is read from its file, so the picture shows what the user sees
  // during the wait. If the page had been loaded earlier, the hook would not run and the image
  // would stay null.
  drawing.onLoad = [&](CDocumentPage&) { whileLoading = OnScreen(bar); };

  Click(bar, third);
  EXPECT_EQ(view->ShownPage(), Chain()[2]);
  ASSERT_FALSE(whileLoading.isNull()) << "the page was read when clicked";
  EXPECT_EQ(whileLoading.pixel(third) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_NE(whileLoading.pixel(first) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PageTabBarTest, ArrowsScrollByStepsUntilEitherEnd) {
  Open(12, 200);
  CPageTabBar& bar = *Bar();
  const BarRects rects = bar.Rects();
  ASSERT_TRUE(rects.arrowsShown);
  const QPoint down((rects.downArrow.left + rects.downArrow.right) / 2, (rects.downArrow.top + rects.downArrow.bottom) / 2);
  const QPoint up((rects.upArrow.left + rects.upArrow.right) / 2, (rects.upArrow.top + rects.upArrow.bottom) / 2);
  // While the arrows show, the tab area ends where the up arrow begins, so this is the largest
  // offset the bar can reach.
  const int32_t end = bar.TotalLength() - rects.upArrow.top;
  ASSERT_GT(end, 3 * CPageTabBar::kScrollStep);

  // Steps at once, then every 150 ms while the button is held.
  Press(bar, {{0, down}, {370, down}});
  // The button is down from 0 to 380 ms, which gives steps at 0, 150 and 300.
  EXPECT_EQ(bar.ScrollOffset(), 3 * CPageTabBar::kScrollStep);
  // Off the arrow nothing scrolls.
  Press(bar, {{0, down}, {20, {8, 20}}, {2000, {8, 20}}});
  // The pointer leaves the arrow after 20 ms, so just the immediate step counts, and holding on
  // until 2000 ms adds none.
  EXPECT_EQ(bar.ScrollOffset(), 4 * CPageTabBar::kScrollStep);
  // Ten seconds allow steps at 0, 150 and so on up to 9900 ms, 67 in total, enough to run into the
  // end and show that the offset stops there.
  Press(bar, {{0, down}, {10000, down}});
  EXPECT_EQ(bar.ScrollOffset(), end) << "the last tab seen whole above the arrows";
  Press(bar, {{0, up}, {10000, up}});
  EXPECT_EQ(bar.ScrollOffset(), 0);
  EXPECT_EQ(view->ShownPage(), drawing.firstPage) << "arrows switch no page";
}

TEST_F(PageTabBarTest, GoingToAPageScrollsItsTabIntoView) {
  Open(12, 200);
  CPageTabBar& bar = *Bar();
  CDocumentPage* last = Chain().back();
  view->GoToPage(*last);
  const TabRun tab = bar.Tabs().back();
  EXPECT_GT(bar.ScrollOffset(), 0);
  // The extra length past the name is part of the drawn tab, so it has to lie above the arrows
  // too.
  EXPECT_LE(tab.pos + tab.width + bar.Style().tabExtra - bar.ScrollOffset(), bar.Rects().tabArea.bottom);
  view->GoToPage(*drawing.firstPage);
  // The margin kept above a tab would put the offset below zero for the first one; it has to stop
  // at 0.
  EXPECT_EQ(bar.ScrollOffset(), 0);
}

// Each drag: press on a tab, hold past 400 ms, move, release; the drags
// run one after the other on the same pages.
TEST_F(PageTabBarTest, HoldingATabMovesItsPageWhereItIsDropped) {
  Open(3);
  ExposeArea();
  tooltest::FakeHost cursors;
  CPageTabBar& bar = *Bar();
  // The drop points and marks are functions because each drag can reorder the tabs and change
  // their starts. They are evaluated at the beginning of their own case, against the layout the
  // previous case left behind.
  const auto start = [&](size_t i) { return bar.Tabs()[i].pos; };
  const auto end = [&](size_t i) { return bar.Tabs()[i].pos + bar.Tabs()[i].width + bar.Style().tabGap; };
  const struct {
    const char* name;
    size_t from;
    std::function<int32_t()> dropY;  // client pixels
    std::vector<std::string> order;
    std::function<int32_t()> mark;  // tab coordinates
  } cases[] = {
      {"onto the upper half of the first tab", 2, [&] { return TabY(0, 2); }, {"Page 3", "Page 1", "Page 2"},
       [&] { return start(0); }},
      {"onto its own tab", 1, [&] { return TabY(1, 3); }, {"Page 3", "Page 1", "Page 2"}, [&] { return start(1); }},
      {"below the last tab", 0, [&] { return end(2) + 20 - bar.ScrollOffset(); }, {"Page 1", "Page 2", "Page 3"},
       [&] { return end(2); }},
  };
  for (const auto& c : cases) {
    // Clearing the flag lets each case show whether its own drag changed the drawing; a drop on
    // the page's own tab must leave it unmodified.
    drawing.SetModifiedFlag(false);
    const std::vector<std::string> before = Order();
    const std::string dragged = before[c.from];
    const QPoint press(8, TabY(c.from, 4));
    const QPoint drop(8, c.dropY());
    // The mark is worked out before the press, because a successful drop lays the tabs out in a
    // new order.
    const int32_t expectedMark = c.mark();
    std::vector<int32_t> marks;
    QImage lastShown;
    cursors.cursors.clear();
    // The pointer is already at the drop point at 600 ms, past the hold time, and is released at
    // 810 ms. The hook overwrites its image at every poll, so what remains is the bar as it stood
    // when the release was read, with the mark still up.
    Press(bar, {{0, press}, {600, drop}, {800, drop}}, false, [&](uint32_t) {
      marks.push_back(bar.InsertMark());
      lastShown = OnScreen(bar);
    });
    EXPECT_EQ(Order(), c.order) << c.name;
    EXPECT_EQ(drawing.IsModified(), Order() != before) << c.name;
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back(), expectedMark) << c.name << ": the mark shown at the release";
    // The band inverts the tabs' light faces to dark.
    EXPECT_LT(qGray(lastShown.pixel(1, expectedMark - bar.ScrollOffset() + 2)), 60) << c.name;
    // A finished drag must take its mark away and set the cursor back, whether or not the page
    // moved.
    EXPECT_EQ(bar.InsertMark(), -1) << c.name;
    EXPECT_EQ(cursors.cursors, (std::vector<int32_t>{kCursorPageDrag, kCursorArrowNothing})) << c.name;
    EXPECT_EQ(view->ShownPage()->displayName, dragged) << c.name;
  }
}

TEST_F(PageTabBarTest, AShortPressOnlySwitchesAndAReleaseOutsideMovesNothing) {
  Open(3);
  CPageTabBar& bar = *Bar();
  const QPoint second(8, TabY(1, 4));
  // The release comes at 360 ms, before the 400 ms hold is over, so moving onto another tab does
  // not count as a drag.
  Press(bar, {{0, second}, {350, {8, TabY(0, 2)}}});
  EXPECT_EQ(Order(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"})) << "released before the hold";
  // This drag does begin, and at 600 ms it is over a valid target. At x = 200 the pointer is far
  // beyond the 10 pixels tolerated beside the bar, so the earlier target must be forgotten by the
  // release.
  Press(bar, {{0, second}, {600, {8, TabY(0, 2)}}, {700, {200, TabY(0, 2)}}});
  EXPECT_EQ(Order(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"})) << "released off the bar";
  EXPECT_FALSE(drawing.IsModified());
}

// Disabled items get a suffix, so one comparison covers the texts, their order and their state.
std::vector<std::string> Items(QMenu& menu) {
  std::vector<std::string> items;
  for (QAction* action : menu.actions()) items.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
  return items;
}

TEST_F(PageTabBarTest, TheMenuOffersDeletePageOnlyWithASecondPage) {
  Open(1);
  std::unique_ptr<QMenu> menu = Bar()->CreateTabMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title().toStdString(), "Page Tab");
  EXPECT_EQ(Items(*menu), (std::vector<std::string>{"Add Page", "Delete Page (off)", "Rename Page..."}));
  for (QAction* action : menu->actions()) {
    if (CommandIdOf(*action) == kCmdAddPage) action->trigger();
  }
  ASSERT_EQ(Chain().size(), 2u);
  EXPECT_EQ(view->ShownPage(), Chain()[1]);
  // The menu is built anew, since the first one was made while the drawing had a single page.
  EXPECT_EQ(Items(*Bar()->CreateTabMenu()), (std::vector<std::string>{"Add Page", "Delete Page", "Rename Page..."}));
}

TEST_F(PageTabBarTest, ADoubleClickRenamesAndTheTabsBelowMove) {
  Open(3);
  ListedPageNames names({"A much longer name"});
  CPageTabBar& bar = *Bar();
  // This is a copy of the layout, kept because the rename measures the name again and moves the
  // tabs after it.
  const std::vector<TabRun> before = bar.Tabs();
  Press(bar, {{0, {8, TabY(0, 4)}}}, true);
  EXPECT_EQ(names.asked, (std::vector<std::string>{"Page 1"}));
  EXPECT_EQ(Order()[0], "A much longer name");
  EXPECT_TRUE(drawing.IsModified());
  const std::vector<TabRun> after = bar.Tabs();
  const int32_t grown = after[0].width - before[0].width;
  EXPECT_GT(grown, 40);
  EXPECT_EQ(after[1].pos, before[1].pos + grown);
  EXPECT_EQ(after[2].pos, before[2].pos + grown);

  // The prompt's list held one name, so it now answers with no value, which must leave the page
  // name alone.
  Press(bar, {{0, {8, TabY(0, 4)}}}, true);  // no name left: Cancel
  EXPECT_EQ(Order()[0], "A much longer name");
}

TEST_F(PageTabBarTest, AClipArtBarOnlySwitchesPages) {
  Open(3);
  ListedPageNames names({"Renamed"});
  // This second bar stands beside the view's own and drives the same view. Its smaller font gives
  // other tab positions, so the presses below are computed from its tabs and not from those of
  // Bar().
  CPageTabBar clip(*view, area, nullptr, kClipArtTabs, false);
  clip.setGeometry(0, 0, clip.BarWidth(), 400);
  EXPECT_EQ(clip.BarWidth(), 7 + 11) << "8 points on a 96 dpi screen";
  Press(clip, {{0, {8, TabY(clip, 1, 4)}}}, true);
  EXPECT_TRUE(names.asked.empty());
  EXPECT_EQ(view->ShownPage(), Chain()[1]) << "a double click is a click";
  // The same press would drag a page on the view's own bar: it outlasts the hold and ends on the
  // first tab. Here it counts as a click on the third tab.
  Press(clip, {{0, {8, TabY(clip, 2, 4)}}, {600, {8, TabY(clip, 0, 2)}}, {800, {8, TabY(clip, 0, 2)}}});
  EXPECT_EQ(Order(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
  EXPECT_EQ(view->ShownPage(), Chain()[2]);
  EXPECT_EQ(clip.CreateTabMenu(), nullptr);
  EXPECT_EQ(clip.InsertMark(), -1);
}

// Bar() is called again after each command, because it is null while the tabs are hidden. The
// drawing's flag, the view's width and the command's check mark have to change together with it.
TEST_F(PageTabBarTest, AddPageShowsHiddenTabsAndPageTabsFollowsTheDrawing) {
  Open(1);
  ASSERT_TRUE(ExecuteCommand(*view, kCmdPageTabs));
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_EQ(drawing.pageTabsShown, 0);
  EXPECT_EQ(view->geometry().width(), 360) << "the view takes the bar's strip back";
  CommandState ui(kCmdPageTabs);
  view->OnCmdMsg(kCmdPageTabs, CommandCode::kUpdate, &ui);
  EXPECT_EQ(ui.check, kUnchecked);

  // Adding a page with the tabs hidden must bring them back, or the user would see no sign of the
  // second page.
  ASSERT_TRUE(ExecuteCommand(*view, kCmdAddPage));
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(drawing.pageTabsShown, 1);
  EXPECT_EQ(Bar()->Tabs().size(), 2u);
  EXPECT_EQ(view->ShownPage(), Chain()[1]);
  EXPECT_STREQ(Chain()[1]->displayName, "Page 2");
  view->OnCmdMsg(kCmdPageTabs, CommandCode::kUpdate, &ui);
  EXPECT_EQ(ui.check, kChecked);
}

TEST_F(PageTabBarTest, ALineRunsDownTheLeftEdgeExceptInPlace) {
  Open(2);
  CPageTabBar& bar = *Bar();
  // A row 20 pixels below the tabs keeps their own outlines out of the sample, so the pixel in
  // column 0 can be dark just because of the edge line.
  const int32_t belowTabs = bar.TotalLength() + 20;
  EXPECT_EQ(bar.grab().toImage().pixel(0, belowTabs) & 0xFFFFFF, 0u);
  bar.SetInPlace(true);
  EXPECT_NE(bar.grab().toImage().pixel(0, belowTabs) & 0xFFFFFF, 0u);
}

TEST_F(PageTabBarTest, WithRulersTheTabBarKeepsTheWholeHeightAtTheRight) {
  Open(2);
  view->ShowRulers(true);
  CPageTabBar& bar = *Bar();
  EXPECT_EQ(bar.geometry(), QRect(360 - bar.BarWidth(), 0, bar.BarWidth(), 400));
  int rulers = 0;
  for (QObject* child : area.children()) {
    if (const auto* ruler = dynamic_cast<CRulerBar*>(child)) {
      ++rulers;
      EXPECT_LT(ruler->geometry().right(), bar.x());
    }
  }
  EXPECT_EQ(rulers, 3);
  // QRect::right() is the last pixel inside the rectangle, so one more is the bar's first column:
  // the two meet with no gap or overlap.
  EXPECT_EQ(view->geometry().right() + 1, bar.x());
}

TEST_F(PageTabBarTest, ADrawingSavedWithItsTabsOpensWithThemAndKeepsTheChoiceOfTheActiveView) {
  // With saved tabs the fixture does not call ShowPageTabs, so the bar must come from the flag
  // read from the file.
  Open(2, 400, true);
  view->OnActivateView(true);
  EXPECT_EQ(drawing.pageTabsShown, 1);
  view->ShowPageTabs(false);
  EXPECT_EQ(Bar(), nullptr);
  // Leaving and activating the view again must not bring back the saved setting; the drawing keeps
  // the hidden state chosen in the view.
  view->OnActivateView(false);
  view->OnActivateView(true);
  EXPECT_EQ(drawing.pageTabsShown, 0);
}

}  // namespace
}  // namespace penmoor
