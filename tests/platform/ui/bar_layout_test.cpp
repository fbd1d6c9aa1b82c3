// Where a toolbar's buttons fall, standing and lying, and which button a
// point hits, at the shared border pixels and the bar's edges.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/bar_layout.h"

namespace penmoor {
namespace {

const QSize kLarge(32, 30);
const QPoint kOrigin(2, 2);

std::vector<BarEntry> Buttons(int n) { return std::vector<BarEntry>(static_cast<size_t>(n)); }

TEST(BarLayout, AStandingBarPutsTenButtonsInFiveRowsOfTwoSharingBorders) {
  const std::vector<QRect> rects = LayOutBar(Buttons(10), kLarge, true, kOrigin);
  ASSERT_EQ(rects.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const int column = i % 2, row = i / 2;
    EXPECT_EQ(rects[i], QRect(2 + column * 31, 2 + row * 29, 32, 30)) << "button " << i;
  }
}

TEST(BarLayout, ALyingBarPutsThemInOneRowAndSeparatorsContinueIt) {
  std::vector<BarEntry> entries = Buttons(3);
  entries.insert(entries.begin() + 2, BarEntry{true, 8});
  const std::vector<QRect> rects = LayOutBar(entries, kLarge, false, kOrigin);
  EXPECT_EQ(rects[0], QRect(2, 2, 32, 30));
  EXPECT_EQ(rects[1], QRect(33, 2, 32, 30));
  EXPECT_EQ(rects[2], QRect(64, 2, 8, 30)) << "the separator";
  EXPECT_EQ(rects[3], QRect(71, 2, 32, 30));
  EXPECT_EQ(BarExtent(rects), QRect(2, 2, 101, 30));
}

TEST(BarLayout, OnAStandingBarASeparatorIsABandAndTheNextButtonStartsARow) {
  std::vector<BarEntry> entries = Buttons(3);
  entries.insert(entries.begin() + 1, BarEntry{true, 6});
  const std::vector<QRect> rects = LayOutBar(entries, QSize(24, 22), true, kOrigin);
  EXPECT_EQ(rects[1], QRect(2, 23, 24, 6));
  EXPECT_EQ(rects[2], QRect(2, 28, 24, 22));
  EXPECT_EQ(rects[3], QRect(25, 28, 24, 22));
}

TEST(BarLayout, HitTestsAtTheSharedBordersAndTheEdges) {
  const std::vector<BarEntry> entries = Buttons(10);
  const std::vector<QRect> rects = LayOutBar(entries, kLarge, true, kOrigin);
  struct Case {
    QPoint point;
    int expected;
  };
  const Case cases[] = {
      {{2, 2}, 0},    {{33, 2}, 0},  // the shared column: the first button holds it
      {{34, 2}, 1},   {{64, 31}, 1}, {{65, 2}, -1},  // past the right edge
      {{2, 32}, 2},   {{1, 10}, -1}, {{10, 1}, -1},  // left of and above the first
      {{40, 147}, 9}, {{40, 148}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestBar(entries, rects, kLarge, true, 5, c.point), c.expected)
        << c.point.x() << "," << c.point.y();
  }
  EXPECT_EQ(HitTestBar({}, {}, kLarge, true, 5, {2, 2}), -1);
}

}  // namespace
}  // namespace penmoor
