// Smooth and Straighten on planar maps: what the refit does to chains of
// selected lines, with the page's units of a view at 100 %.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/commands/refit_chains.h"
#include "editing/commands/smooth_strength.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "tests/editing/commands/wave_stroke.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Twips per 1/100 inch and per pixel of a 96 dpi screen at 100 %.
constexpr int32_t kHundredth = 14;
constexpr int32_t kPixel = 15;

class RefitChainsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }
  void TearDown() override { FreePlanarMapContents(map); }
  void Draw(const std::string& stroke) {
    const uint16_t line = SolidLine(map, 20, 0xFF000000);
    ASSERT_EQ(AddStroke(map, stroke, {line, 0, 0}), 0);
  }
  uint32_t Refit(RefitKind kind, uint16_t strength) {
    EXPECT_EQ(SelectAllInMap(map, true), 0);
    const RefitParams params = RefitParamsFor(kind, strength, kPixel);
    EXPECT_EQ(DeleteShortSelectedChains(map, ScaleTolerance(params.shortChain, kHundredth, 0)), 0);
    EXPECT_EQ(NormalizePlanarMap(map), 0);
    EXPECT_EQ(RefitSelectedChains(map, params, kHundredth, kPixel), 0);
    EXPECT_EQ(NormalizePlanarMap(map), 0);
    EXPECT_EQ(CheckMapInvariants(map), "");
    return map.edgeCount;
  }
  PlanarMap map;
};

TEST_F(RefitChainsTest, StraightenMakesARoughRectangleExact) {
  Draw("720,720 1500,700 2200,740 2180,1500 2170,2200 1400,2190 730,2210 740,1400 720,720");
  EXPECT_EQ(Refit(RefitKind::kStraighten, 0), 4u);
  Rect bounds;
  GetMapBounds(map, false, &bounds, nullptr);
  Rect::Shift(bounds, -kMapFracBits, bounds);
  // Squared, up to the halving of an odd difference.
  EXPECT_NEAR(bounds.xmax - bounds.xmin, bounds.ymax - bounds.ymin, 2);
}

TEST_F(RefitChainsTest, SmoothRefitsAWaveringLineWithFewerPieces) {
  Draw(WaveStroke(720, 6000));
  ASSERT_EQ(map.edgeCount, 40u);
  EXPECT_LT(Refit(RefitKind::kSmooth, 2), 20u);
}

TEST_F(RefitChainsTest, StraightenDropsAScribbleUnderATenthOfAnInch) {
  Draw("720,720 760,730 790,700");  // 100 twips, under 10/100 inch (144)
  Draw("2880,720 4320,720");
  EXPECT_EQ(Refit(RefitKind::kStraighten, 0), 1u);
  // Smooth at strength 0 deletes nothing.
  Draw("720,720 760,730 790,700");
  EXPECT_GE(Refit(RefitKind::kSmooth, 0), 2u);
}

TEST_F(RefitChainsTest, AChainBetweenUnselectedLinesKeepsItsEnds) {
  Draw("0,0 720,0");
  Draw("2160,0 2880,0");
  ASSERT_EQ(SelectAllInMap(map, false), 0);
  const uint16_t line = SolidLine(map, 20, 0xFF000000);
  ASSERT_EQ(AddStroke(map, "720,0 1000,60 1300,-50 1600,40 1900,-30 2160,0", {line, 0, 0}), 0);
  // Only the middle chain: select its edges by hand.
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    const int32_t left = std::min(edge->curve.start.x, edge->curve.end.x);
    const int32_t right = std::max(edge->curve.start.x, edge->curve.end.x);
    if (left >= 720 * 256 && right <= 2160 * 256) {
      ASSERT_EQ(SetEdgeLineSelected(map, *edge, true), 0);
    }
  }
  const RefitParams params = RefitParamsFor(RefitKind::kSmooth, 2, kPixel);
  ASSERT_EQ(RefitSelectedChains(map, params, kHundredth, kPixel), 0);
  ASSERT_EQ(NormalizePlanarMap(map), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  // The vertices at 720,0 and 2160,0 still join three lines' ends each.
  int joints = 0;
  StartIndexScan(scan, map.index, kQuadVertexItems, nullptr);
  while (Vertex* v = NextVertex(scan)) {
    if ((v->point == Point{720 * 256, 0} || v->point == Point{2160 * 256, 0}) && v->firstHalf->next != nullptr) ++joints;
  }
  EXPECT_EQ(joints, 2);
}

TEST(SmoothStrengthTest, RepeatsRaiseTheStrengthAndAnyOtherChangeResetsIt) {
  SmoothStrength s;
  // Smooth, Smooth, Smooth with nothing between: 0, 1, 2.
  EXPECT_EQ(s.Next(10, RefitKind::kSmooth), 0);
  EXPECT_EQ(s.Next(11, RefitKind::kSmooth), 1);
  EXPECT_EQ(s.Next(12, RefitKind::kSmooth), 2);
  // Straighten, then Smooth: each starts again.
  EXPECT_EQ(s.Next(13, RefitKind::kStraighten), 0);
  EXPECT_EQ(s.Next(14, RefitKind::kSmooth), 0);
  // Smooth, Undo (a change of its own), Smooth: 0 again.
  EXPECT_EQ(s.Next(16, RefitKind::kSmooth), 0);
}

}  // namespace
}  // namespace penmoor
