// Span regions: adding spans (merging, absorbing, keeping rows sorted,
// dropping what lies outside), running out of span chunks, and drawing
// the new spans at screen resolution.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/span_region.h"
#include "tests/editing/tools/brush_region_fixtures.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

struct AddCase {
  const char* name;
  int32_t y, x0, x1;
  const char* row;  // row 0 afterwards
};

// Row 0 starts as "10-20 30-40 50-60"; the region spans rows -5..5 and
// columns -50..100.
TEST(SpanRegionTest, AddSpanMergesWhatOverlapsOrTouchesAndKeepsTheRowSorted) {
  const AddCase cases[] = {
      {"inside a span: no change", 0, 12, 18, "10-20 30-40 50-60"},
      {"in a gap, touching nothing", 0, 21, 29, "10-20 21-29 30-40 50-60"},
      {"touching both neighbours joins them", 0, 20, 30, "10-40 50-60"},
      {"across everything absorbs all", 0, 5, 65, "5-65"},
      {"before the first", 0, 0, 5, "0-5 10-20 30-40 50-60"},
      {"after the last", 0, 70, 80, "10-20 30-40 50-60 70-80"},
      {"overlapping two", 0, 35, 55, "10-20 30-60"},
      {"growing the last", 0, 60, 70, "10-20 30-40 50-70"},
      {"growing a span to the left", 0, 25, 32, "10-20 25-40 50-60"},
      {"clipped at the first column", 0, -900, 15, "-50-20 30-40 50-60"},
      {"clipped at the last column", 0, 55, 5000, "10-20 30-40 50-100"},
      {"beyond the last column: dropped", 0, 101, 5000, "10-20 30-40 50-60"},
      {"the row above the region: dropped", -6, 0, 99, "10-20 30-40 50-60"},
      {"the row below the region: dropped", 6, 0, 99, "10-20 30-40 50-60"},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpanRegion region;
    ASSERT_EQ(region.Init(-5, 5, -50, 100), 0);
    for (int32_t x : {10, 30, 50}) ASSERT_EQ(region.AddSpan(0, x, x + 10), 0);
    EXPECT_EQ(region.AddSpan(c.y, c.x0, c.x1), 0);
    EXPECT_EQ(RowText(region, 0), c.row);
    EXPECT_EQ(RegionRows(region).size(), 1u) << "no other row gains a span";
  }
}

TEST(SpanRegionTest, BoundsCoverWhatWasAddedWithinTheRows) {
  SpanRegion region;
  ASSERT_EQ(region.Init(0, 10, -100, 100), 0);
  Rect bounds;
  region.GetBounds(bounds);
  EXPECT_TRUE(Rect::IsEmpty(bounds));
  ASSERT_EQ(region.AddSpan(2, -30, 5), 0);
  ASSERT_EQ(region.AddSpan(7, 0, 40), 0);
  ASSERT_EQ(region.AddSpan(20, -90, 90), 0);  // dropped
  region.GetBounds(bounds);
  EXPECT_EQ(bounds, (Rect{-30, 40, 2, 7}));
}

int chunksHandedOut = 0;
int chunkBudget = 0;
SpanChunk* BudgetedChunk() {
  if (chunksHandedOut >= chunkBudget) return nullptr;
  ++chunksHandedOut;
  return new SpanChunk;
}

class SpanChunkBudget : public testing::Test {
 protected:
  void SetUp() override {
    chunksHandedOut = 0;
    chunkBudget = 1;
    SetSpanChunkSource(&BudgetedChunk);
  }
  void TearDown() override { SetSpanChunkSource(nullptr); }
};

// Absorbed spans go back to the free list: a row that is painted over
// and over again keeps using the first chunk. Once no chunk is left, a
// span that needs a record fails while growing an existing one works.
TEST_F(SpanChunkBudget, SpansAreReusedAndAFailedChunkLosesOnlyTheNewSpan) {
  SpanRegion region;
  ASSERT_EQ(region.Init(0, 0, 0, 30000), 0);
  // 40 rounds of 16 spans, each round then painted over as one: 640
  // spans made, never more than 55 alive.
  constexpr int kRounds = 40;
  for (int32_t base = 0; base < kRounds * 200; base += 200) {
    for (int32_t x = base; x < base + 160; x += 10) ASSERT_EQ(region.AddSpan(0, x, x + 5), 0);
    ASSERT_EQ(region.AddSpan(0, base, base + 160), 0);
  }
  EXPECT_EQ(chunksHandedOut, 1);
  EXPECT_EQ(RowText(region, 0).substr(0, 23), "0-160 200-360 400-560 6");

  const int32_t spare = kSpansPerChunk - kRounds;
  for (int32_t i = 0; i < spare; ++i) ASSERT_EQ(region.AddSpan(0, 10000 + 10 * i, 10001 + 10 * i), 0);
  EXPECT_EQ(region.AddSpan(0, 20000, 20001), -1) << "a record beyond the only chunk";
  EXPECT_EQ(region.AddSpan(0, 10000, 10005), 0) << "growing a span needs no record";
  EXPECT_EQ(region.AddSpan(0, 0, 400), 0) << "nor does joining two";
  EXPECT_EQ(RowText(region, 0).substr(0, 20), "0-560 600-760 800-96");
  EXPECT_NE(RowText(region, 0).find("10000-10005 10010-10011"), std::string::npos);
  EXPECT_EQ(RowText(region, 0).find("20000"), std::string::npos);
}

struct PaintedSpan {
  int32_t x, y, width;
  friend bool operator==(const PaintedSpan&, const PaintedSpan&) = default;
};

std::ostream& operator<<(std::ostream& os, const PaintedSpan& s) {
  return os << "(" << s.x << "," << s.y << " w " << s.width << ")";
}

struct RecordingPainter : SpanPainter {
  std::vector<PaintedSpan> spans;
  void PaintSpan(int32_t x, int32_t y, int32_t width) override { spans.push_back({x, y, width}); }
  std::vector<PaintedSpan> Take() { return std::exchange(spans, {}); }
};

// Every fourth capture row is one screen row; only spans created or grown
// since the last drawing are drawn again, unless all are asked for.
TEST(SpanRegionTest, DrawNewSpansPaintsEveryFourthRowOnceAtScreenScale) {
  SpanRegion region;
  ASSERT_EQ(region.Init(-40, 40, -40, 400), 0);
  RecordingPainter painter;
  region.DrawNewSpans(painter, 4, 4, true);
  EXPECT_TRUE(painter.Take().empty()) << "nothing new";

  for (int32_t y = -6; y <= 5; ++y) ASSERT_EQ(region.AddSpan(y, -8, 40), 0);
  region.DrawNewSpans(painter, 4, 4, true);
  EXPECT_EQ(painter.Take(), (std::vector<PaintedSpan>{{-2, -1, 12}, {-2, 0, 12}, {-2, 1, 12}}));
  region.DrawNewSpans(painter, 4, 4, true);
  EXPECT_TRUE(painter.Take().empty()) << "drawn already";

  ASSERT_EQ(region.AddSpan(0, 100, 200), 0);
  ASSERT_EQ(region.AddSpan(4, 30, 80), 0);  // grows -8..40 to -8..80
  ASSERT_EQ(region.AddSpan(3, 300, 310), 0);  // not a drawn row
  region.DrawNewSpans(painter, 4, 4, true);
  EXPECT_EQ(painter.Take(), (std::vector<PaintedSpan>{{25, 0, 25}, {-2, 1, 22}}));

  region.DrawNewSpans(painter, 4, 4, false);
  EXPECT_EQ(painter.Take(), (std::vector<PaintedSpan>{
                                {-2, -1, 12}, {-2, 0, 12}, {25, 0, 25}, {-2, 1, 22}}));
  Rect bounds;
  region.GetBounds(bounds);
  EXPECT_EQ(bounds, (Rect{-8, 310, -6, 5}));
}

}  // namespace
}  // namespace penmoor
