// Align's arithmetic against rectangles worked out by hand, each value
// on both axes, the size matches, and the fixes of the edge cases:
// distributions of one item, matching the odd difference.
#include <gtest/gtest.h>

#include "editing/commands/align_rects.h"
#include "editing/commands/break_apart.h"
#include "editing/commands/exact_inverse.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

// Three boxes: widths 100, 300, 200 and heights 50, 150, 100; the
// overall box is x 0..1000, y 0..500.
std::vector<AlignItem> Boxes() {
  const Rect boxes[] = {{0, 100, 0, 50}, {500, 800, 200, 350}, {800, 1000, 400, 500}};
  std::vector<AlignItem> items;
  for (const Rect& r : boxes) items.push_back({r, r});
  return items;
}

// The new x extents (or y extents) in input order.
std::vector<std::pair<int32_t, int32_t>> Extents(const std::vector<AlignItem>& items, bool x) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const AlignItem& item : items) {
    out.emplace_back(x ? item.newBounds.xmin : item.newBounds.ymin, x ? item.newBounds.xmax : item.newBounds.ymax);
  }
  return out;
}

TEST(AlignRectsTest, EachValueOnBothAxes) {
  using E = std::vector<std::pair<int32_t, int32_t>>;
  struct Case {
    int32_t mode;
    E x;  // for the boxes along x
    E y;  // along y
  } cases[] = {
      {kAlignKeep, {{0, 100}, {500, 800}, {800, 1000}}, {{0, 50}, {200, 350}, {400, 500}}},
      {kAlignToMin, {{0, 100}, {0, 300}, {0, 200}}, {{0, 50}, {0, 150}, {0, 100}}},
      // Centre 500 (x) and 250 (y).
      {kAlignToCentre, {{450, 550}, {350, 650}, {400, 600}}, {{225, 275}, {175, 325}, {200, 300}}},
      {kAlignToMax, {{900, 1000}, {700, 1000}, {800, 1000}}, {{450, 500}, {350, 500}, {400, 500}}},
      // Gaps: (1000 - 600) / 2 = 200; (500 - 300) / 2 = 100.
      {kSpaceGaps, {{0, 100}, {300, 600}, {800, 1000}}, {{0, 50}, {150, 300}, {400, 500}}},
      // Left edges: step (1000 - 200 - 0) / 2 = 400; tops (500 - 100) / 2 = 200.
      {kSpaceMin, {{0, 100}, {400, 700}, {800, 1000}}, {{0, 50}, {200, 350}, {400, 500}}},
      // Centres from 50 by (1000 - 100 - 50) / 2 = 425: 50, 475, 900;
      // middles from 25 by (500 - 50 - 25) / 2 = 212: 25, 237, 449.
      {kSpaceCentre, {{0, 100}, {325, 625}, {800, 1000}}, {{0, 50}, {162, 312}, {399, 499}}},
      // Right edges from 100 by (1000 - 100) / 2 = 450; bottoms from 50 by 225.
      {kSpaceMax, {{0, 100}, {250, 550}, {800, 1000}}, {{0, 50}, {125, 275}, {400, 500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::vector<AlignItem> horizontal = Boxes();
    AlignRects(horizontal, c.mode, kAlignKeep, 0);
    EXPECT_EQ(Extents(horizontal, true), c.x);
    EXPECT_EQ(Extents(horizontal, false), Extents(Boxes(), false)) << "y stays";
    std::vector<AlignItem> vertical = Boxes();
    AlignRects(vertical, kAlignKeep, c.mode, 0);
    EXPECT_EQ(Extents(vertical, false), c.y);
  }
}

TEST(AlignRectsTest, MatchGrowsOnBothSidesToTheLargestSize) {
  std::vector<AlignItem> items = {{{0, 5, 0, 5}, {}}, {{100, 110, 0, 20}, {}}};
  AlignRects(items, kAlignKeep, kAlignKeep, kMatchWidth);
  // Width 5 to the widest 10: 2 on each side, width 9.
  EXPECT_EQ(items[0].newBounds, (Rect{-2, 7, 0, 5}));
  EXPECT_EQ(items[1].newBounds, (Rect{100, 110, 0, 20}));
  AlignRects(items, kAlignKeep, kAlignKeep, kMatchWidth | kMatchHeight);
  EXPECT_EQ(items[0].newBounds, (Rect{-2, 7, -7, 12}));
}

TEST(AlignRectsTest, DistributionsLeaveASingleItemInPlace) {
  for (int32_t mode : {kSpaceGaps, kSpaceMin, kSpaceCentre, kSpaceMax}) {
    std::vector<AlignItem> items = {{{10, 20, 30, 40}, {}}};
    AlignRects(items, mode, mode, 0);
    EXPECT_EQ(items[0].newBounds, items[0].oldBounds) << mode;
  }
}

TEST(AlignRectsTest, EqualKeysKeepTheirOrder) {
  std::vector<AlignItem> items = {{{0, 100, 0, 10}, {}}, {{0, 100, 20, 30}, {}}, {{300, 400, 40, 50}, {}}};
  AlignRects(items, kSpaceGaps, kAlignKeep, 0);
  // (400 - 300) / 2 = 50: the first of the two equal ones stays first.
  EXPECT_EQ(items[0].newBounds.xmin, 0);
  EXPECT_EQ(items[1].newBounds.xmin, 150);
  EXPECT_EQ(items[2].newBounds.xmin, 300);
}

TEST(ExactLinearInverseTest, UndoesEveryTurnExactly) {
  for (int32_t degrees = 0; degrees < 360; degrees += 7) {
    Matrix m;
    Matrix::SetRotation(degrees * kDegree, m);
    Matrix out = m;
    for (const Matrix& step : LinearUndoSteps(m)) Matrix::Concat(out, step, out);
    EXPECT_FALSE(HasLinearTransform(out)) << degrees << ": " << out.a << " " << out.b << " " << out.c << " " << out.d;
  }
  // The truncated inverse alone misses at 30 degrees.
  Matrix m;
  Matrix::SetRotation(30 * kDegree, m);
  Matrix inverse;
  Matrix::Invert(m, inverse);
  Matrix out;
  Matrix::Concat(m, inverse, out);
  EXPECT_TRUE(HasLinearTransform(out));
  EXPECT_FALSE(HasLinearTransform({kFixedOne, 0, 0, kFixedOne, 720, -40})) << "a move alone";
}

TEST(BreakApartPictureFrameTest, FramesPastThirtyTwoBitsLeaveTheObject) {
  struct Case {
    Rect bounds;
    bool made;
    int32_t width;
  } cases[] = {
      {{0, 1440, 0, 720}, true, static_cast<int32_t>((int64_t{1480} * 115598) >> 16)},
      // Past 18,577 twips the 32-bit product wrapped negative.
      {{0, 20000, 0, 720}, true, static_cast<int32_t>((int64_t{20040} * 115598) >> 16)},
      {{-0x3FFFFF, 0x3FFFFF, 0, 720}, true, static_cast<int32_t>((int64_t{2 * 0x3FFFFF + 40} * 115598) >> 16)},
      {{INT32_MIN / 2, INT32_MAX / 2, 0, 720}, false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<PictureFrame> frame = BreakApartPictureFrame(c.bounds);
    ASSERT_EQ(frame.has_value(), c.made) << c.bounds.xmax;
    if (!frame) continue;
    EXPECT_EQ(frame->width, c.width);
    EXPECT_GT(frame->height, 0);
  }
  Rect empty;
  Rect::SetEmpty(empty);
  EXPECT_FALSE(BreakApartPictureFrame(empty));
}

}  // namespace
}  // namespace penmoor
