// Painting a page: the view shows what the renderer and the scan
// converter draw at its zoom, outlines without fills in outline quality,
// and after a scroll or a change repaints only what became stale.
#include <gtest/gtest.h>

#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "tests/editing/view/tablo_view_fixtures.h"

namespace penmoor {
namespace {

using TabloViewPaintTest = SavedDrawingTest;

TEST_F(TabloViewPaintTest, TheViewShowsThePageAsTheRendererDrawsItAt100And200Percent) {
  ASSERT_EQ(view.ShownPage(), drawing.firstPage);
  ASSERT_EQ(view.GetUnitZoom(), 4369) << "96 dpi: 96/1440 pixels per twip";
  struct Case {
    uint8_t quality;
    int32_t zoomPercent;
  };
  for (const Case c : {Case{kQualityNormal, 100}, Case{kQualityNormal, 200}, Case{kQualitySmooth, 100},
                       Case{kQualitySmooth, 200}}) {
    const std::string what = std::to_string(c.zoomPercent) + "% quality " + std::to_string(c.quality);
    view.SetQuality(c.quality);
    view.SetZoom(view.GetUnitZoom() * c.zoomPercent / 100, nullptr, 0);
    ExpectPageMatches(RenderPageDirectly(view, c.quality >= kQualitySmooth), what);
    // The square really is there: red in the middle of the page.
    EXPECT_EQ(Hex(view.ShownAt(view.ClientOf({1440, 1440}))), Hex(0xFF0000)) << what;
  }
  // At 200% the two-inch page is 384 pixels and scrolls.
  EXPECT_EQ(view.TotalSize(), QSize(384, 384));
}

TEST_F(TabloViewPaintTest, OutlineQualityDrawsTheEdgesWithoutTheFill) {
  view.SetQuality(kQualityOutlines);
  const QImage shown = view.Shown();
  auto at = [&](Point doc) { return shown.pixel(view.ClientOf(doc)) & 0xFFFFFF; };
  EXPECT_EQ(Hex(at({1440, 1440})), Hex(kWhitePixel)) << "no fill";
  EXPECT_NE(at({1440, 720}), kWhitePixel) << "top edge";
  EXPECT_NE(at({720, 1440}), kWhitePixel) << "left edge";
  EXPECT_EQ(Hex(at({360, 360})), Hex(kWhitePixel)) << "the page around the square";
}

TEST_F(TabloViewPaintTest, TheDeskLiesAroundThePageWithItsEdgeOnTheBottomAndRight) {
  const QImage shown = view.Shown();
  const QSize page = view.TotalSize();
  ASSERT_EQ(page, QSize(192, 192));
  EXPECT_EQ(Hex(shown.pixel(100, 191) & 0xFFFFFF), Hex(kWhitePixel));
  EXPECT_EQ(Hex(shown.pixel(100, 192) & 0xFFFFFF), Hex(0x000000)) << "bottom edge";
  EXPECT_EQ(Hex(shown.pixel(192, 100) & 0xFFFFFF), Hex(0x000000)) << "right edge";
  EXPECT_EQ(Hex(shown.pixel(250, 100) & 0xFFFFFF), Hex(kDeskPixel));
  EXPECT_EQ(Hex(shown.pixel(100, 250) & 0xFFFFFF), Hex(kDeskPixel));
}

TEST_F(TabloViewPaintTest, AScrollOfTenPixelsRepaintsOnlyTheStripScrolledIntoView) {
  view.SetZoom(view.GetUnitZoom() * 4, nullptr, 0);
  const QImage before = view.Shown();
  view.draws.clear();
  ASSERT_TRUE(view.OnScrollBy(QSize(0, 10), true));
  const QImage after = view.Shown();

  const QRect client = view.ClientRect();
  const QPoint scroll = view.GetDeviceScrollPosition();
  ASSERT_EQ(scroll, QPoint(0, 10));
  const QRect strip(QPoint(0, scroll.y() + client.height() - 10), QSize(client.width(), 10));
  ASSERT_FALSE(view.draws.empty());
  QRect drawn;
  for (const QRect& r : view.draws) drawn |= r;
  EXPECT_EQ(drawn, strip);
  // What moved is the same picture, ten rows higher.
  EXPECT_EQ(after.copy(0, 0, client.width(), client.height() - 10),
            before.copy(0, 10, client.width(), client.height() - 10));
}

TEST_F(TabloViewPaintTest, AChangeRepaintsOnlyItsDirtyBox) {
  (void)view.Shown();
  view.draws.clear();
  CDocumentPage& page = *drawing.firstPage;
  const Rect square{240, 480, 240, 480};
  RunChange(page, kChangeEdit, [&] {
    page.root->InsertChild(ShapeWithStrokes({ClockwiseSquare(square.xmin, square.ymin, square.xmax, square.ymax)}),
                           InsertWhere::kFrontmost);
  });
  (void)view.Shown();
  ASSERT_EQ(view.draws.size(), 1u);
  const QRect drawn = view.draws[0];
  // The square's pixels, its line and the margin, and no more.
  const QRect pixels(view.ClientOf({square.xmin, square.ymin}), view.ClientOf({square.xmax, square.ymax}));
  EXPECT_TRUE(drawn.contains(pixels)) << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
  EXPECT_TRUE(pixels.adjusted(-8, -8, 8, 8).contains(drawn));
  // The new square's left edge shows.
  EXPECT_EQ(Hex(view.ShownAt(view.ClientOf({240, 360}))), Hex(0x000000));

  // An empty area repaints nothing.
  view.draws.clear();
  Rect empty;
  Rect::SetEmpty(empty);
  view.InvalidateDocRect(empty);
  (void)view.Shown();
  EXPECT_TRUE(view.draws.empty());
}

TEST_F(TabloViewPaintTest, TheGridCrossesThePageUnderItsObjectsButNotAlongItsTopAndLeftEdges) {
  drawing.gridFlags = kGridVertical | kGridHorizontal;
  view.OnUpdate(nullptr, 0);
  const QImage plain = view.Shown();
  // The grid (every 360 twips, 24 pixels) crosses the white page but
  // not along the page's own top and left edges.
  const QPoint line = view.ClientOf({360, 180});
  EXPECT_EQ(Hex(plain.pixel(line) & 0xFFFFFF), Hex(0xC0C0C0));
  EXPECT_EQ(Hex(plain.pixel(view.ClientOf({180, 180})) & 0xFFFFFF), Hex(kWhitePixel));
  EXPECT_EQ(Hex(plain.pixel(0, 100) & 0xFFFFFF), Hex(kWhitePixel));
  EXPECT_EQ(Hex(plain.pixel(100, 0) & 0xFFFFFF), Hex(kWhitePixel));
  // The edited group (here the page's root) draws over the grid: the
  // square is red on a grid line.
  EXPECT_EQ(Hex(plain.pixel(view.ClientOf({1440, 1500})) & 0xFFFFFF), Hex(0xFF0000));
}

TEST_F(TabloViewPaintTest, APageThatIsNotLoadedShowsGrey) {
  CDocumentPage& page = *drawing.firstPage;
  page.loaded = 0;
  view.OnUpdate(nullptr, 0);
  EXPECT_EQ(Hex(view.ShownAt(view.ClientOf({1440, 1440}))), Hex(kDeskPixel));
  EXPECT_EQ(Hex(view.ShownAt(view.ClientOf({100, 100}))), Hex(kDeskPixel));
  page.loaded = 1;
}

}  // namespace
}  // namespace penmoor
