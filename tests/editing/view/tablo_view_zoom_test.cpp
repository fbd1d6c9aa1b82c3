// Zoom and scroll sizes: the scale limits, the cap that keeps a page
// within 30000 pixels and one pixel per twip, the tolerance units, the
// fit of a rectangle, and the view's page area.
#include <gtest/gtest.h>

#include "editing/view/view_scale.h"
#include "model/geometry/fixed.h"
#include "tests/editing/view/tablo_view_fixtures.h"

namespace penmoor {
namespace {

constexpr ScreenResolution kSquarePixels{96, 96};
constexpr ScreenResolution kTallPixels{96, 192};
constexpr int32_t kHundredPercent = 4369;  // 96/1440 in 16.16

TEST(ViewScaleTest, ZoomsStayAtOrAboveTheMinimumAndDeriveTheirHeight) {
  struct Case {
    int32_t sx, sy;
    ScreenResolution screen;
    ZoomScale expected;
  };
  const Case cases[] = {
      {kHundredPercent, 0, kSquarePixels, {kHundredPercent, kHundredPercent}},
      {kHundredPercent, -5, kTallPixels, {kHundredPercent, 2 * kHundredPercent}},
      {10, 0, kSquarePixels, {kMinZoom, kMinZoom}},
      // A positive height below the minimum is raised; the width stays.
      {5000, 100, kSquarePixels, {5000, kMinZoom}},
      {5000, 7000, kSquarePixels, {5000, 7000}},
  };
  for (const Case& c : cases) {
    const ZoomScale z = ClampZoom(c.sx, c.sy, c.screen);
    EXPECT_EQ(z.sx, c.expected.sx) << c.sx << "," << c.sy;
    EXPECT_EQ(z.sy, c.expected.sy) << c.sx << "," << c.sy;
  }
  EXPECT_EQ(UnitZoom(kSquarePixels), kHundredPercent);
}

TEST(ViewScaleTest, TheCapKeepsPagesWithin30000PixelsAndOnePixelPerTwip) {
  const Rect letter{0, 12240, 0, 15840};
  const Rect banner{0, 60000, 0, 6000};
  struct Case {
    const char* what;
    int32_t scale;
    Rect page;
    int32_t zoomLimit;
    int32_t width, height;  // of the page in pixels
  };
  const Case cases[] = {
      {"100 %", kHundredPercent, letter, kZoomFree, 816, 1056},
      {"the minimum scale", kMinZoom, letter, kZoomAtMinimum, 48, 62},
      {"two pixels a twip", 2 * kFixedOne, letter, kZoomCapped, 12240, 15840},
      {"a page wider than 30000 pixels", kFixedOne, banner, kZoomCapped, 30000, 3000},
  };
  for (const Case& c : cases) {
    Matrix view;
    Matrix::SetScale(c.scale, c.scale, view);
    const CappedZoom capped = CapZoom(view, c.page);
    EXPECT_EQ(capped.zoomLimit, c.zoomLimit) << c.what;
    EXPECT_EQ(capped.pagePixels.xmax - capped.pagePixels.xmin, c.width) << c.what;
    EXPECT_EQ(capped.pagePixels.ymax - capped.pagePixels.ymin, c.height) << c.what;
    // The page starts at the device origin, so all of it can be scrolled to.
    EXPECT_EQ(capped.pagePixels.xmin, 0) << c.what;
    EXPECT_EQ(capped.pagePixels.ymin, 0) << c.what;
  }
}

TEST(ViewScaleTest, ToleranceUnitsNeverFallBelowOnePixel) {
  struct Case {
    int32_t scale;
    ScreenResolution screen;
    int32_t unitsPerPixel, unitsPerHundredth;
  };
  // At 96 dpi a hundredth of an inch is less than a pixel, so the pixel
  // sets the tolerance; at 1920 dpi it is 19.2 pixels.
  const Case cases[] = {{kHundredPercent, kSquarePixels, 15, 15},
                        {kHundredPercent / 4, kSquarePixels, 60, 60},
                        {kFixedOne, kSquarePixels, 1, 1},
                        {kFixedOne / 4, {1920, 1920}, 4, 76}};
  for (const Case& c : cases) {
    Matrix view, clientToDoc;
    Matrix::SetScale(c.scale, c.scale, view);
    Matrix::Invert(view, clientToDoc);
    const int32_t perPixel = UnitsPerPixel(clientToDoc);
    EXPECT_EQ(perPixel, c.unitsPerPixel) << c.scale;
    EXPECT_EQ(UnitsPerHundredth(clientToDoc, c.screen, perPixel), c.unitsPerHundredth) << c.scale;
  }
}

TEST(ViewScaleTest, PageStepsKeepThirtyPixelsOrAQuarterOfTheView) {
  EXPECT_EQ(ScrollPageStep(400), 370);
  EXPECT_EQ(ScrollPageStep(40), 10);
  EXPECT_EQ(ScrollPageStep(20), 5);
  EXPECT_EQ(ScrollPageStep(0), 0);
}

TEST(ViewScaleTest, FittingARectangleKeepsTheAspectOfTheScreenWhenAsked) {
  const Rect r{0, 1440, 0, 720};  // one inch by half an inch
  const ZoomScale free = FitRectScale(96, 96, r, false, kSquarePixels);
  EXPECT_EQ(free.sx, FixDiv(96, 1440, 16));
  EXPECT_EQ(free.sy, FixDiv(96, 720, 16));
  const ZoomScale kept = FitRectScale(96, 96, r, true, kSquarePixels);
  EXPECT_EQ(kept.sx, FixDiv(96, 1440, 16)) << "the narrower fit wins";
  EXPECT_EQ(kept.sy, 0) << "derived from sx";
  // On a screen with tall pixels the height's fit counts half.
  EXPECT_EQ(FitRectScale(96, 48, r, true, kTallPixels).sx, FixMul(FixDiv(48, 720, 16), kFixedHalf, 16));
}

using TabloViewZoomTest = SavedDrawingTest;

TEST_F(TabloViewZoomTest, TheViewCapsItsZoomAndScrollsAroundACentre) {
  // 100 % of a two-inch page.
  EXPECT_EQ(view.TotalSize(), QSize(192, 192));
  EXPECT_EQ(view.ZoomLimit(), kZoomFree);
  EXPECT_EQ(view.UnitsPerHundredth(), 15);

  // Far past one pixel per twip: capped to the page's size in twips.
  view.SetZoom(40 * kFixedOne, nullptr, 0);
  EXPECT_EQ(view.ZoomLimit(), kZoomCapped);
  EXPECT_EQ(view.TotalSize(), QSize(2880, 2880));
  EXPECT_EQ(view.UnitsPerPixel(), 1);
  EXPECT_EQ(view.UnitsPerHundredth(), 1);

  view.SetZoom(1, nullptr, 0);
  EXPECT_EQ(view.ZoomLimit(), kZoomAtMinimum);

  // A centre lands in the middle of the client area, and the visible
  // part of the page lies around it.
  const Point centre{1440, 1440};
  view.SetZoom(4 * view.GetUnitZoom(), &centre, 0);
  const QRect client = view.ClientRect();
  const QPoint at = view.ClientOf(centre);
  EXPECT_NEAR(at.x(), client.width() / 2, 1);
  EXPECT_NEAR(at.y(), client.height() / 2, 1);
  Rect visible;
  view.GetVisibleDocRect(visible);
  EXPECT_TRUE(Rect::ContainsPoint(visible, centre));
  EXPECT_GT(visible.xmin, 0);
  EXPECT_LT(visible.xmax, 2880);

  // The whole page fits again, and only the page takes presses.
  view.ShowWholePage();
  EXPECT_LE(view.TotalSize().width(), view.ClientRect().width());
  EXPECT_LE(view.TotalSize().height(), view.ClientRect().height());
  EXPECT_TRUE(view.IsInPageArea(0, 0));
  EXPECT_FALSE(view.IsInPageArea(view.TotalSize().width(), 0));
  EXPECT_FALSE(view.IsInPageArea(-1, 0));
}

}  // namespace
}  // namespace penmoor
