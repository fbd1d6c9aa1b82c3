/*
 * Exercises the integer rectangle operations with hand-computed cases. A rect lists both x bounds
 * before both y bounds, the bounds are inclusive, and a marker in xmin alone makes it empty.
 * Results mostly come back through an out parameter, so tests reuse one variable and compare it
 * with a literal. Zero width or height is still a real rect, and the cases keep that apart from
 * emptiness throughout.
 */
#include "model/geometry/rect.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// Yields the exact value SetEmpty writes. Comparing with it is a different check from IsEmpty,
// which accepts any rect with the marker in xmin.
Rect Empty() {
  Rect r;
  Rect::SetEmpty(r);
  return r;
}

// {xmin, xmax, ymin, ymax}
constexpr Rect kBox{0, 100, 0, 50};

TEST(RectConstruction, OrdersCornersAndConvertsRECT) {
  Rect r;
  // Arguments alternate x, y, x, y, unlike the field order: x takes 10 and -20, y takes -5 and 30,
  // and each pair is sorted on its own.
  Rect::FromCoords(10, -5, -20, 30, r);
  EXPECT_EQ(r, (Rect{-20, 10, -5, 30}));
  Rect::FromPoints({7, 8}, {1, 2}, r);
  EXPECT_EQ(r, (Rect{1, 7, 2, 8}));
  Rect::FromPoint({4, -4}, r);
  EXPECT_EQ(r, (Rect{4, 4, -4, -4}));
  Rect::SetHuge(r);
  EXPECT_EQ(r, (Rect{-0x400000, 0x3FFFFF, -0x400000, 0x3FFFFF}));
  Rect::FromRECT({30, 40, 10, 20}, r);  // left, top, right, bottom in any order
  EXPECT_EQ(r, (Rect{10, 30, 20, 40}));
  EXPECT_TRUE(Rect::IsEmpty(Empty()));
  EXPECT_TRUE(Rect::IsEmpty(Rect{Rect::kEmpty, 0, 0, 0}));  // xmin alone decides
}

TEST(RectToRECT, KeepsAllThirtyTwoBits) {
  // A 16-bit cut would turn 40000 into -25536 and fold the edge back.
  RECT rc;
  // With true, top comes from ymin, here 5.
  Rect::ToRECT({-70000, 40000, 5, 100000}, rc, true);
  EXPECT_EQ(rc.left, -70000);
  EXPECT_EQ(rc.right, 40000);
  EXPECT_EQ(rc.top, 5);
  EXPECT_EQ(rc.bottom, 100000);
  Rect::ToRECT({1, 2, 3, 4}, rc, false);  // y up: top is ymax
  EXPECT_EQ(rc.top, 4);
  EXPECT_EQ(rc.bottom, 3);
  Rect::ToRECT(Empty(), rc, true);
  // The OR is zero only if all four fields are zero, so the empty marker must not leak into the
  // RECT.
  EXPECT_EQ(rc.left | rc.top | rc.right | rc.bottom, 0);
}

TEST(RectChanges, OffsetInsetShiftAndTheEmptyRect) {
  Rect r = kBox;
  Rect::Offset(5, -5, r);
  EXPECT_EQ(r, (Rect{5, 105, -5, 45}));
  r = kBox;
  Rect::Inset(10, r);
  EXPECT_EQ(r, (Rect{10, 90, 10, 40}));
  Rect::Inset(-10, r);
  EXPECT_EQ(r, kBox);
  r = {0, 15, 0, 100};
  Rect::Inset(10, r);  // 15 wide: the sides cross
  EXPECT_TRUE(Rect::IsEmpty(r));
  r = {0, 20, 0, 100};
  Rect::Inset(10, r);  // the sides meet: zero width is not empty
  EXPECT_EQ(r, (Rect{10, 10, 10, 90}));
  // A negative shift halves and rounds halves upward: 3 gives 2, -3 gives -1, 5 gives 3. A
  // positive shift of 2 multiplies by 4.
  Rect::Shift({3, -3, 5, 6}, -1, r);
  EXPECT_EQ(r, (Rect{2, -1, 3, 3}));
  Rect::Shift({3, -3, 5, 6}, 2, r);
  EXPECT_EQ(r, (Rect{12, -12, 20, 24}));

  // Moving xmin would destroy the marker, so each change must leave an empty rect as it was. The
  // unary plus turns the lambdas into function pointers, giving the list a single element type.
  for (auto change : {+[](Rect& e) { Rect::Offset(5, 5, e); },
                      +[](Rect& e) { Rect::Inset(-10, e); },
                      +[](Rect& e) { Rect::Shift(e, 3, e); }}) {
    Rect e = Empty();
    change(e);
    EXPECT_TRUE(Rect::IsEmpty(e)) << e;
    EXPECT_EQ(e, Empty());
  }
}

TEST(RectHandles, NumberingAndOpposites) {
  const Rect r{0, 10, 0, 21};  // mid y = 10 by an arithmetic shift
  // Handles 0 to 3 are the corners, starting at (xmin, ymax) and going round by way of xmax. 4 to
  // 7 are the side midpoints, starting on the ymax side, and 8 is the centre.
  const Point expected[] = {{0, 21}, {10, 21}, {10, 0}, {0, 0}, {5, 21},
                            {10, 10}, {5, 0}, {0, 10}, {5, 10}};
  for (uint16_t h = 0; h <= kCentreHandle; ++h) {
    Point p;
    Rect::HandlePoint(r, h, p);
    EXPECT_EQ(p, expected[h]) << "handle " << h;
  }
  Point p;
  Rect::HandlePoint(r, 0xFFFF, p);  // -1 read as unsigned: the centre
  EXPECT_EQ(p, (Point{5, 10}));
  Rect::HandlePoint({-11, 0, -1, 0}, 7, p);
  EXPECT_EQ(p, (Point{-11, -1}));  // mid (-1 + 0) >> 1 is -1
  Rect::HandlePoint({-0x40000000, 0x40000000, 0x40000000, 0x7FFFFFFF}, 8, p);
  EXPECT_EQ(p, (Point{0, 0x5FFFFFFF}));  // the sum of the bounds needs 33 bits

  // Opposites lie two steps on within each group of four, so 1 pairs with 3 and 5 with 7. The
  // centre and larger numbers give 8.
  const uint16_t opposite[][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}, {4, 6}, {5, 7},
                                  {6, 4}, {7, 5}, {8, 8}, {9, 8}, {0xFFFF, 8}};
  for (const auto& o : opposite) EXPECT_EQ(OppositeHandle(o[0]), o[1]) << "handle " << o[0];
}

TEST(RectCombination, UnionIntersectAndIncludePoint) {
  const Rect other{50, 200, 25, 30};
  // An empty rect is neutral for Union but makes Intersect empty. Sharing x = 100 leaves a
  // zero-width intersection, while starting at 101 leaves none.
  const struct {
    const char* what;
    Rect a, b, unionAB, intersection;
  } cases[] = {
      {"overlapping", kBox, other, {0, 200, 0, 50}, {50, 100, 25, 30}},
      {"empty and rect", Empty(), kBox, kBox, Empty()},
      {"rect and empty", kBox, Empty(), kBox, Empty()},
      {"both empty", Empty(), Empty(), Empty(), Empty()},
      {"touching along an edge", kBox, {100, 150, 10, 20}, {0, 150, 0, 50}, {100, 100, 10, 20}},
      {"apart", kBox, {101, 150, 0, 50}, {0, 150, 0, 50}, Empty()},
  };
  for (const auto& c : cases) {
    Rect out;
    Rect::Union(c.a, c.b, out);
    EXPECT_EQ(out, c.unionAB) << c.what;
    Rect::Intersect(c.a, c.b, out);
    EXPECT_EQ(out, c.intersection) << c.what;
  }
  Rect r = kBox;
  Rect::Intersect(r, other, r);  // out aliases an input
  EXPECT_EQ(r, (Rect{50, 100, 25, 30}));

  // The first point replaces an empty rect with a point-sized one, so bounds can be gathered
  // starting from SetEmpty.
  r = Empty();
  Rect::IncludePoint({7, -3}, r);
  EXPECT_EQ(r, (Rect{7, 7, -3, -3}));
  Rect::IncludePoint({-1, 10}, r);
  EXPECT_EQ(r, (Rect{-1, 7, -3, 10}));
  Rect::IncludePoint({0, 0}, r);
  EXPECT_EQ(r, (Rect{-1, 7, -3, 10}));
}

TEST(RectTests, OverlapsContainsAndNearlyEqual) {
  EXPECT_TRUE(Rect::Overlaps(kBox, {100, 120, 50, 60}));  // touching at a corner
  EXPECT_FALSE(Rect::Overlaps(kBox, {101, 120, 0, 50}));
  EXPECT_FALSE(Rect::Overlaps(kBox, {0, 100, -20, -1}));
  EXPECT_TRUE(Rect::Overlaps(Empty(), Empty()));  // no emptiness test
  EXPECT_FALSE(Rect::Overlaps(Empty(), kBox));
  EXPECT_FALSE(Rect::Overlaps(kBox, Empty()));

  EXPECT_TRUE(Rect::ContainsPoint(kBox, {0, 50}));  // bounds are inclusive
  EXPECT_TRUE(Rect::ContainsPoint(kBox, {100, 0}));
  EXPECT_FALSE(Rect::ContainsPoint(kBox, {101, 0}));
  EXPECT_FALSE(Rect::ContainsPoint(kBox, {50, -1}));

  // Every side is off by exactly 2, so the tolerance is inclusive; below, 53 against 50 fails.
  EXPECT_TRUE(Rect::NearlyEqual(kBox, {2, 98, -2, 52}, 2));
  EXPECT_FALSE(Rect::NearlyEqual(kBox, {0, 100, 0, 53}, 2));
  EXPECT_TRUE(Rect::NearlyEqual(Empty(), Empty(), 0));
  // Even the largest tolerance cannot match an empty rect with a real one.
  EXPECT_FALSE(Rect::NearlyEqual(Empty(), kBox, 0x7FFFFFFF));
  EXPECT_FALSE(Rect::NearlyEqual(kBox, Empty(), 0x7FFFFFFF));
}

TEST(RectMeasures, SizeDiagonalDistanceAndGap) {
  Point size;
  // Size is max minus min without adding one: 40 - 10 = 30 and 20 - (-20) = 40, hence the diagonal
  // of 50.
  Rect::Size({10, 40, -20, 20}, size);
  EXPECT_EQ(size, (Point{30, 40}));
  EXPECT_EQ(Rect::DiagonalLength({10, 40, -20, 20}), 50);

  // Distance is zero inside and on the border. For (130, 90) the excesses are 30 and 40, giving
  // 50.
  const struct {
    Point p;
    int32_t distance;
  } points[] = {
      {{50, 25}, 0}, {{100, 50}, 0}, {{-30, 25}, 30}, {{130, 90}, 50}, {{-3, -4}, 5},
  };
  for (const auto& c : points) EXPECT_EQ(Rect::DistanceToPoint(kBox, c.p), c.distance) << c.p;

  const struct {
    Rect b;
    int32_t gap;
  } gaps[] = {
      {{50, 60, 10, 20}, 0},      // inside
      {{100, 130, 50, 90}, 0},    // touching at the corner
      {{130, 140, 0, 50}, 30},    // right
      {{-50, -20, 10, 20}, 20},   // left
      {{-33, -30, 90, 95}, 50},   // up-left: (30, 40)
      {{10, 20, -70, -10}, 10},   // above
  };
  for (const auto& c : gaps) {
    // Swapping the arguments must not change the gap.
    EXPECT_EQ(Rect::Gap(kBox, c.b), c.gap) << c.b;
    EXPECT_EQ(Rect::Gap(c.b, kBox), c.gap) << c.b;
  }
}

}  // namespace
}  // namespace penmoor
