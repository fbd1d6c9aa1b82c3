// Stamping the footprint along a segment: compared with a brute-force
// reference that stamps the footprint at every row step of the segment,
// for several shapes and directions; and segments reaching far outside
// the region, which must neither overflow nor walk every row between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "editing/tools/brush_shape.h"
#include "editing/tools/span_region.h"
#include "model/geometry/units.h"
#include "tests/editing/tools/brush_region_fixtures.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

constexpr int32_t kRows = 400;
constexpr int32_t kColumns = 600;

// The footprint stamped at every step of the segment (one row at a time,
// or one column at a time when it is level), each row filled between its
// outermost stamped ends: the swept area of the footprint.
std::map<int32_t, std::string> SweptReference(const BrushFootprint& fp, Point p, Point q) {
  if (p.y > q.y) std::swap(p, q);
  if (p.y == q.y && p.x > q.x) std::swap(p, q);
  std::map<int32_t, std::pair<int64_t, int64_t>> ends;
  const int64_t dy = q.y - p.y;
  const int64_t steps = dy ? dy : q.x - p.x;
  for (int64_t j = 0; j <= steps; ++j) {
    // The test segments are chosen so that every centre is exact in 16.16.
    const int64_t cx = dy ? (int64_t{p.x} << 16) + j * ((int64_t{q.x - p.x} << 16) / dy)
                          : (int64_t{p.x} + j) << 16;
    const int64_t cy = dy ? p.y + j : p.y;
    for (int32_t k = fp.firstRow; k <= fp.lastRow; ++k) {
      const int64_t lo = cx + (int64_t{fp.Left(k)} << 16);
      const int64_t hi = cx + (int64_t{fp.Right(k)} << 16);
      auto [it, fresh] = ends.try_emplace(cy + k, lo, hi);
      if (!fresh) it->second = {std::min(it->second.first, lo), std::max(it->second.second, hi)};
    }
  }
  std::map<int32_t, std::string> rows;
  for (const auto& [y, e] : ends) {
    const int64_t x0 = (e.first + 0x8000) >> 16;
    const int64_t x1 = (e.second + 0x8000) >> 16;
    rows[y] = std::to_string(x0) + "-" + std::to_string(x1);
  }
  return rows;
}

// The rows where the two differ, as "row: actual / expected".
std::string RowDifferences(const std::map<int32_t, std::string>& actual,
                           const std::map<int32_t, std::string>& expected) {
  std::map<int32_t, std::pair<std::string, std::string>> rows;
  for (const auto& [y, text] : actual) rows[y].first = text;
  for (const auto& [y, text] : expected) rows[y].second = text;
  std::string differences;
  for (const auto& [y, texts] : rows) {
    if (texts.first == texts.second) continue;
    differences += std::to_string(y) + ": " + texts.first + " / " + texts.second + "\n";
  }
  return differences;
}

struct ShapeCase {
  const char* name;
  BrushShape shape;
  int32_t factor;
};

TEST(StampSegmentTest, CoversTheSweptFootprintExactly) {
  const ShapeCase shapes[] = {
      {"round, 20 units", {kBrushEllipse, 0, kFixedOne, 20, 20, 0}, kFixedOne},
      {"tall ellipse", {kBrushEllipse, 0, kFixedOne, 8, 30, 0}, kFixedOne},
      {"wide ellipse", {kBrushEllipse, 0, kFixedOne, 20, 8, 0}, kCaptureFootprintFactor},
      {"rectangle", {kBrushRectangle, 0, kFixedOne, 6, 20, 0}, kCaptureFootprintFactor},
      {"slanted bar", {kBrushSlantedBar, 0, kFixedOne, 2, 16, -10}, kCaptureFootprintFactor},
  };
  // Directions whose slope per row is exact in 16.16.
  const Point steps[] = {{37, 0}, {-37, 0}, {0, 25}, {0, 0},  {20, 20}, {-20, 20}, {20, -20},
                         {5, 8},  {-13, 16}, {7, 32}, {96, 32}, {-60, 4}, {3, 1},   {1, 64}};
  const Point start{300, 200};
  for (const ShapeCase& shape : shapes) {
    BrushFootprint fp;
    ASSERT_EQ(fp.Build(shape.shape, shape.factor), 0);
    for (const Point& step : steps) {
      SCOPED_TRACE(std::string(shape.name) + " along (" + std::to_string(step.x) + "," +
                   std::to_string(step.y) + ")");
      SpanRegion region;
      ASSERT_EQ(region.Init(0, kRows, 0, kColumns), 0);
      const Point end = start + step;
      ASSERT_EQ(region.StampSegment(fp, start, end), 0);
      EXPECT_EQ(RowDifferences(RegionRows(region), SweptReference(fp, start, end)), "");
      SpanRegion reversed;
      ASSERT_EQ(reversed.Init(0, kRows, 0, kColumns), 0);
      ASSERT_EQ(reversed.StampSegment(fp, end, start), 0);
      EXPECT_EQ(RegionRows(reversed), RegionRows(region)) << "the same either way";
    }
  }
}

struct FarCase {
  const char* name;
  Point p, q;
  // Rows of the region the stroke must cross, with the column it passes.
  int32_t firstRow, lastRow;
  int64_t (*columnAt)(int32_t row);
};

// The pointer dragged far off the window, or a conversion gone wild:
// coordinates near the int32 limits. Spans are clipped to the region and
// the stroke still crosses the window where its line does.
TEST(StampSegmentTest, SegmentsFromFarOutsideNeitherOverflowNorWalkTheDistance) {
  const FarCase cases[] = {
      {"diagonal across the whole plane", {-2000000000, -2000000000}, {2000000000, 2000000000},
       0, kRows, [](int32_t row) { return int64_t{row}; }},
      {"from the int32 corners", {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, 0, kRows,
       [](int32_t row) { return int64_t{row}; }},
      {"level, out to the right", {100, 50}, {INT32_MAX, 50}, 44, 56,
       [](int32_t) { return int64_t{kColumns}; }},
      {"straight down, out of the bottom", {100, 50}, {100, INT32_MAX - 1}, 44, kRows,
       [](int32_t) { return int64_t{100}; }},
      {"steep from far above", {250, -1500000000}, {350, 300}, 0, 300,
       [](int32_t row) { return int64_t{250} + (int64_t{row} + 1500000000) * 100 / 1500000300; }},
  };
  BrushFootprint fp;
  BuildRoundFootprint(fp, 12);
  for (const FarCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpanRegion region;
    ASSERT_EQ(region.Init(0, kRows, 0, kColumns), 0);
    ASSERT_EQ(region.StampSegment(fp, c.p, c.q), 0);
    for (int32_t row = c.firstRow; row <= c.lastRow; ++row) {
      const Span* s = region.FirstSpan(row);
      ASSERT_NE(s, nullptr) << "row " << row;
      const int64_t x = std::min<int64_t>(c.columnAt(row), kColumns);
      EXPECT_TRUE(s->x0 <= x && x <= s->x1) << "row " << row << ": " << RowText(region, row);
      EXPECT_EQ(s->next, nullptr);
    }
  }
}

}  // namespace
}  // namespace penmoor
