// Limits that once dropped or wrapped silently: many passes, coordinates
// beyond 16 bits, wide flat curves, targets smaller than the clip box,
// many edges and deep winding.
#include <gtest/gtest.h>

#include "render/raster/scan_converter.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

TEST(ScanLimits, ObjectsAfterManyThousandPassesStillCoverEarlierOnes) {
  // pass << 18 no longer fits 32 bits past 16,384 passes.
  for (int64_t gap : {int64_t{2}, int64_t{16384}, int64_t{1} << 20}) {
    Target32 t(4, 4);
    CScanConverter sc(BoxOf(4, 4), false, &t.dib);
    sc.passCounter = 16382;
    FillShape(sc, Rectangle(0, 0, 4, 4), kRed);
    sc.passCounter += gap;
    FillShape(sc, Rectangle(1, 1, 3, 3), kBlue);
    sc.Render();
    EXPECT_EQ(t.At(1, 1), 0x0000FFu) << "gap " << gap;
    EXPECT_EQ(t.At(0, 0), 0xFF0000u) << "gap " << gap;
  }
}

TEST(ScanLimits, EdgesBeyond32768UnitsKeepTheirSlope) {
  // Row centres at 0.5 and 1.5 cross x = 30,000 and 10,000.
  const int32_t w = 40000;
  Target32 t(w, 2);
  CScanConverter sc(BoxOf(w, 2), false, &t.dib);
  FillShape(sc, "0,0 40000,0 0,2", kBlack);
  sc.Render();
  EXPECT_EQ(t.At(29999, 0), 0u);
  EXPECT_EQ(t.At(30000, 0), kWhitePixel);
  EXPECT_EQ(t.At(9999, 1), 0u);
  EXPECT_EQ(t.At(10000, 1), kWhitePixel);
  EXPECT_EQ(t.Count(0), 40000);
}

TEST(ScanLimits, AntiAliasedEdgesBeyond8192PixelsKeepTheirCoverage) {
  const int32_t w = 9000;
  Target32 t(w, 1);
  CScanConverter sc(BoxOf(w, 1), true, &t.dib);
  sc.SetMatrix(QuarterScale(), nullptr);
  // From pixel 8500 to the middle of pixel 8999, in quarter pixels.
  FillShape(sc, Rectangle(8500 * 4, 0, 8999 * 4 + 2, 4), kBlack);
  sc.Render();
  EXPECT_EQ(t.At(8499, 0), kWhitePixel);
  EXPECT_EQ(t.At(8500, 0), 0u);
  EXPECT_EQ(t.At(8998, 0), 0u);
  EXPECT_EQ(t.At(8999, 0), 0x7F7F7Fu);
}

TEST(ScanLimits, WideFlatCurvesAreSteppedWithoutOverflow) {
  // A parabola 8 rows high and 8,000,000 units wide: at x = 0..20 its
  // top is 8 rows above the base to within a millionth of a row.
  Target32 t(20, 10);
  CScanConverter sc(BoxOf(20, 10), false, &t.dib);
  FillShape(sc, "-4000000,0 c 0,16 4000000,0", kBlack);
  sc.Render();
  EXPECT_EQ(t.Count(0), 20 * 8) << t.Picture();
  EXPECT_EQ(t.At(0, 7), 0u);
  EXPECT_EQ(t.At(0, 8), kWhitePixel);
}

TEST(ScanLimits, ClipBoxesLargerThanTheTargetWriteOnlyInsideIt) {
  for (bool antiAlias : {false, true}) {
    Target32 t(10, 10);
    CScanConverter sc({-50, -30, 60, 5000}, antiAlias, &t.dib);
    sc.viewportOrigin = {2, 3};  // device (0, 0) is target pixel (2, 3)
    FillShape(sc, Rectangle(-1000000, -1000000, 1000000, 1000000), kBlack);
    sc.Render();
    EXPECT_EQ(t.Count(0), 100) << "anti-alias " << antiAlias;
    EXPECT_EQ(sc.pixelWrites, 100u);
  }
}

TEST(ScanLimits, ManyEdgesAndChainsAreAllPainted) {
  // 10,000 teeth one pixel wide: 40,000 points in one chain.
  const int teeth = 10000;
  Target32 comb(2 * teeth, 4);
  CScanConverter sc(BoxOf(2 * teeth, 4), false, &comb.dib);
  sc.AdvancePass();
  const FillStyle black = SolidFill(kBlack);
  sc.BeginFill(&black, nullptr, {0, 0}, EdgeKind::OneSided);
  for (int i = 0; i < teeth; ++i) {
    sc.LineTo({2 * i, 4});
    sc.LineTo({2 * i + 1, 4});
    sc.LineTo({2 * i + 1, 0});
    sc.LineTo({2 * i + 2, 0});
  }
  sc.LineTo({0, 0});
  sc.Render();
  EXPECT_EQ(comb.Count(0), teeth * 4);
  EXPECT_EQ(comb.At(2 * teeth - 2, 3), 0u);

  // 6,000 chains of one pass, one square each.
  Target32 squares(200, 60);
  CScanConverter sq(BoxOf(200, 60), false, &squares.dib);
  sq.AdvancePass();
  for (int i = 0; i < 6000; ++i) {
    const int x = (i % 100) * 2, y = (i / 100);
    sq.BeginFill(&black, nullptr, {x, y}, EdgeKind::OneSided);
    SendOutline(sq, Rectangle(x, y, x + 1, y + 1));
  }
  sq.Render();
  EXPECT_EQ(squares.Count(0), 6000);
}

TEST(ScanLimits, WindingNumbersPast127DoNotWrap) {
  // 256 turns around one square: an 8-bit counter would be back at 0.
  Target32 t(4, 4);
  CScanConverter sc(BoxOf(4, 4), false, &t.dib);
  sc.AdvancePass();
  const FillStyle black = SolidFill(kBlack);
  sc.BeginFill(&black, nullptr, {0, 0}, EdgeKind::NonZero);
  for (int turn = 0; turn < 256; ++turn) SendOutline(sc, Rectangle(0, 0, 4, 4));
  sc.Render();
  EXPECT_EQ(t.Count(0), 16);
}

}  // namespace
}  // namespace penmoor::scantest
