// A page rendered into a window-sized image: its shapes paint inside the
// page rectangle on white, grey lies around; the page fits wide and tall
// windows whole and centred. The placeholder view shows the current page
// through it, keeps the image until something changes, and shows a page
// that will not load as an empty page, reporting it once.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <memory>

#include "model/document/tablo_doc.h"
#include "shell/frames/drawing_view_placeholder.h"
#include "shell/frames/page_image.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/support/page_fakes.h"
#include "tests/support/shape_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kRedPixel = 0xFF0000;
// A two-inch page with a red square over its middle half.
constexpr Rect kSquarePage{0, 2880, 0, 2880};

std::unique_ptr<CPicShape> RedSquare() {
  return std::unique_ptr<CPicShape>(ShapeWithStrokes({ClockwiseSquare(720, 720, 2160, 2160)}));
}

bool Inside(const Rect& r, int32_t x, int32_t y) {
  return x >= r.xmin && x <= r.xmax && y >= r.ymin && y <= r.ymax;
}

TEST(PageImageTest, ShapesPaintInsideThePageOnWhiteWithGreyAround) {
  const auto square = RedSquare();
  const PageImage image(400, 300, kSquarePage, square.get());
  const Rect page = image.PageRect();
  ASSERT_FALSE(Rect::IsEmpty(page));
  Rect frame = page;
  Rect::Inset(-1, frame);

  // The square covers the page's middle half.
  const int32_t side = page.xmax - page.xmin;
  const int32_t midX = (page.xmin + page.xmax) / 2, midY = (page.ymin + page.ymax) / 2;
  EXPECT_EQ(Hex(image.At(midX, midY)), Hex(kRedPixel));
  EXPECT_EQ(Hex(image.At(page.xmin + 2, page.ymin + 2)), Hex(kPageWhite));
  int red = 0;
  for (int32_t y = 0; y < image.Height(); ++y) {
    for (int32_t x = 0; x < image.Width(); ++x) {
      const uint32_t pixel = image.At(x, y);
      red += pixel == kRedPixel;
      if (!Inside(frame, x, y)) {
        ASSERT_EQ(Hex(pixel), Hex(kPasteboardGrey)) << x << "," << y;
      } else if (!Inside(page, x, y)) {
        ASSERT_EQ(Hex(pixel), Hex(kPageBorder)) << x << "," << y;
      }
    }
  }
  // About a quarter of the page, less the outline.
  EXPECT_GT(red, side * side / 5);
  EXPECT_LT(red, side * side / 4);

  // Qt sees the same pixels, opaque.
  const QImage shown = image.AsQImage();
  EXPECT_EQ(shown.pixel(midX, midY), 0xFFFF0000u);
  EXPECT_EQ(shown.pixel(1, 1), 0xFF000000u | kPasteboardGrey);
}

TEST(PageImageTest, ThePageFitsWideAndTallWindowsWholeAndCentred) {
  // A portrait page, three by four.
  const Rect portrait{0, 10800, 0, 14400};
  struct Case {
    int32_t width, height;
  };
  for (const Case c : {Case{800, 300}, Case{300, 800}, Case{1280, 800}, Case{120, 121}}) {
    const PageImage image(c.width, c.height, portrait, nullptr);
    const Rect page = image.PageRect();
    const int32_t pageWidth = page.xmax - page.xmin + 1, pageHeight = page.ymax - page.ymin + 1;
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
    // One side fills the window less the margins; the other keeps the
    // page's shape, and the page sits in the middle.
    const bool wide = c.width * 4 > c.height * 3;
    EXPECT_EQ(wide ? pageHeight : pageWidth, (wide ? c.height : c.width) - 2 * kPageMargin) << at;
    EXPECT_NEAR(pageWidth * 4, pageHeight * 3, 4 + 1) << at;
    EXPECT_NEAR(page.xmin, c.width - 1 - page.xmax, 1) << at;
    EXPECT_NEAR(page.ymin, c.height - 1 - page.ymax, 1) << at;
    EXPECT_GE(page.xmin, kPageMargin) << at;
    EXPECT_GE(page.ymin, kPageMargin) << at;
    EXPECT_EQ(Hex(image.At(page.xmin, page.ymin)), Hex(kPageWhite)) << at;
    EXPECT_EQ(Hex(image.At(page.xmax, page.ymax)), Hex(kPageWhite)) << at;
  }

  // No room for the page, or no page area: all grey.
  const auto expectAllGrey = [](const PageImage& image) {
    EXPECT_TRUE(Rect::IsEmpty(image.PageRect()));
    EXPECT_EQ(Hex(image.At(image.Width() / 2, image.Height() / 2)), Hex(kPasteboardGrey));
  };
  expectAllGrey(PageImage(2 * kPageMargin + 1, 300, portrait, nullptr));
  expectAllGrey(PageImage(300, 300, Rect{0, 0, 0, 100}, nullptr));
}

class PlaceholderViewTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drawing.OnNewDocument());
    drawing.SetBounds(kSquarePage);
    CDocumentPage& first = *drawing.firstPage;
    delete first.root;
    first.root = RedSquare().release();
    // A page whose stream is missing: it cannot load.
    broken->document = &drawing;
    std::strcpy(broken->streamName, "Page 9");
    drawing.InsertPageAfter(broken, &first);
    view.resize(300, 300);
    view.AttachDocument(drawing, nullptr);
    view.OnInitialUpdate();
  }

  uint32_t ShownAt(int x, int y) { return view.grab().toImage().pixel(x, y) & 0xFFFFFF; }

  FakeApplication application;
  CTabloDoc drawing;
  CDocumentPage* broken = new CDocumentPage();  // the drawing's once linked
  PlaceholderDrawingView view;
};

TEST_F(PlaceholderViewTest, ShowsTheCurrentPageAndRendersAgainOnlyAfterAChange) {
  EXPECT_EQ(view.ShownPage(), drawing.firstPage);
  EXPECT_EQ(Hex(ShownAt(150, 150)), Hex(kRedPixel));

  // The image stays until the drawing says it changed.
  CDocumentPage& first = *drawing.firstPage;
  delete first.root;
  first.root = new CPicShape();
  EXPECT_EQ(Hex(ShownAt(150, 150)), Hex(kRedPixel));
  drawing.UpdateAllViews(nullptr);
  EXPECT_EQ(Hex(ShownAt(150, 150)), Hex(kPageWhite));

  // A new size renders again too.
  delete first.root;
  first.root = RedSquare().release();
  view.resize(500, 300);
  EXPECT_EQ(Hex(ShownAt(250, 150)), Hex(kRedPixel));
  EXPECT_EQ(Hex(ShownAt(20, 150)), Hex(kPasteboardGrey));
}

TEST_F(PlaceholderViewTest, APageThatWillNotLoadShowsEmptyAndIsReportedOnce) {
  view.GoToPage(*broken);
  EXPECT_EQ(drawing.currentPage, broken);
  EXPECT_EQ(view.ShownPage(), broken);
  EXPECT_EQ(Hex(ShownAt(150, 150)), Hex(kPageWhite));
  EXPECT_EQ(Hex(ShownAt(2, 2)), Hex(kPasteboardGrey));
  view.resize(200, 400);
  drawing.UpdateAllViews(nullptr);
  EXPECT_EQ(Hex(ShownAt(100, 200)), Hex(kPageWhite));
  ASSERT_EQ(application.shown.size(), 1u);
  EXPECT_EQ(application.shown[0].first, kMsgPageLoadFailed);
  EXPECT_EQ(broken->loaded, 0);

  // Leaving the page lets it go; the first page stays loaded for its
  // document.
  view.GoToPage(*drawing.firstPage);
  EXPECT_EQ(broken->referenceCount, 0);
  EXPECT_EQ(broken->root, nullptr);
  EXPECT_EQ(Hex(ShownAt(100, 200)), Hex(kRedPixel));
  EXPECT_EQ(drawing.firstPage->referenceCount, 2);
  view.ShowWholePage();
  EXPECT_EQ(application.shown.size(), 1u);
}

}  // namespace
}  // namespace penmoor
