// PainterDeviceContext drawing into images: the pixels of paths,
// polygons, state saves, raw writes between painter calls, text and
// glyph bitmaps.
#include "platform/gdi/painter_device_context.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace penmoor {
namespace {

// A COLORREF keeps red in its lowest byte, while a QRgb keeps it above green and blue with alpha
// on top. The same red is therefore 0x0000FF here and 0xFFFF0000 in the pixel constants.
constexpr COLORREF kRedRef = RGB(255, 0, 0);
constexpr COLORREF kBlueRef = RGB(0, 0, 255);
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;

// A new QImage has undefined contents, so the fill is what makes "not white" mean "drawn on".
QImage WhiteImage(int width = 100, int height = 100) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Pixels of the image that are not white.
int InkCount(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != kWhitePixel ? 1 : 0;
  }
  return ink;
}

// Records a closed outline that ends on its starting corner, and draws nothing. The path waits in
// the context for the next FillPath or StrokePath, which uses it up.
void SquarePath(PainterDeviceContext& dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const POINT corners[] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  dc.BeginPath();
  dc.MoveTo({x0, y0});
  dc.PolylineTo(corners, 4);
  dc.EndPath();
}

// Leaves the red brush selected and no path pending.
void FillRedSquare(PainterDeviceContext& dc) {
  dc.SelectBrush(Brush{BrushKind::Solid, kRedRef});
  SquarePath(dc, 20, 20, 80, 80);
  dc.FillPath();
}

TEST(PainterDeviceContextTest, PathIsFilledWithTheBrushAndStrokedWithThePen) {
  QImage image = WhiteImage();
  {
    // The inner block destroys the context before the checks, so its painting on the image has
    // ended when the pixels are read.
    PainterDeviceContext dc(image);
    FillRedSquare(dc);
    // The pen is centred on the outline: with a width of 6 it covers about three pixels on either
    // side, so the edge at y = 80 also colours row 81.
    dc.SelectPen(Pen{PenStyle::InsideFrame, 6, kBlueRef});
    // FillRedSquare has used up its path, so the outline has to be recorded again before it can be
    // stroked.
    SquarePath(dc, 20, 20, 80, 80);
    dc.StrokePath();
  }
  EXPECT_EQ(image.pixel(50, 50), kRedPixel) << "inside";
  EXPECT_EQ(image.pixel(20, 50), kBluePixel) << "on the outline";
  EXPECT_EQ(image.pixel(50, 81), kBluePixel) << "a wide pen reaches both sides of the edge";
  EXPECT_EQ(image.pixel(5, 5), kWhitePixel) << "outside";
}

TEST(PainterDeviceContextTest, APathIsConsumedByItsFill) {
  QImage image = WhiteImage();
  {
    PainterDeviceContext dc(image);
    FillRedSquare(dc);
    dc.SelectPen(Pen{PenStyle::Solid, 1, kBlueRef});
    // No path is pending here, so this must draw nothing. Had the fill kept its path, the blue pen
    // would have coloured the edge at x = 20.
    dc.StrokePath();
  }
  EXPECT_EQ(image.pixel(20, 50), kRedPixel) << "stroking after the fill has no path left";
}

TEST(PainterDeviceContextTest, PolyPolygonCutsHolesAlternately) {
  QImage image = WhiteImage();
  {
    PainterDeviceContext dc(image);
    dc.SelectPen(kNullPen);
    dc.SelectBrush(Brush{BrushKind::Solid, kRedRef});
    // Both squares wound the same way: only the alternate rule leaves the hole.
    const POINT points[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10},
                            {40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}};
    // Splits the one point array into two runs of five, each repeating its first point at the end.
    const int32_t counts[] = {5, 5};
    dc.PolyPolygon(points, counts, 2);
  }
  EXPECT_EQ(image.pixel(20, 20), kRedPixel);
  EXPECT_EQ(image.pixel(50, 50), kWhitePixel) << "the hole";
}

// Polygon uses both pen and brush and Polyline just the pen, so between them the two calls would
// show either object if it still drew.
TEST(PainterDeviceContextTest, NullPenAndNullBrushDrawNothing) {
  QImage image = WhiteImage();
  {
    PainterDeviceContext dc(image);
    dc.SelectPen(kNullPen);
    dc.SelectBrush(kNullBrush);
    const POINT points[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
    dc.Polygon(points, 4);
    dc.Polyline(points, 4);
  }
  EXPECT_EQ(InkCount(image), 0);
}

TEST(PainterDeviceContextTest, RestoreDCTakesBackTransformClipAndObjects) {
  QImage image = WhiteImage();
  {
    PainterDeviceContext dc(image);
    dc.SelectBrush(Brush{BrushKind::Solid, kBlueRef});
    // The return value is the mode before the call, which shows that a new context starts out
    // compatible. Without advanced mode the transform below would be refused.
    ASSERT_EQ(dc.SetGraphicsMode(GraphicsMode::Advanced), static_cast<int>(GraphicsMode::Compatible));
    const int saved = dc.SaveDC();
    // Saves are numbered from 1, and this number is what RestoreDC takes to return to the state
    // before the save.
    EXPECT_EQ(saved, 1);
    dc.SelectBrush(Brush{BrushKind::Solid, kRedRef});
    // Doubles the size and moves 50 to the right. If it outlived the restore, the square from 0 to
    // 20 would land on x 50 to 90 and y 0 to 40, covering the pixel (60,10) that must stay white.
    ASSERT_TRUE(dc.ModifyWorldTransform(XFORM{2, 0, 0, 2, 50, 0}, WorldTransformMode::RightMultiply));
    // If this clip survived, the pixel at (15,15) could not be painted.
    dc.IntersectClipRect(RECT{0, 0, 10, 10});
    dc.RestoreDC(saved);
    // The null pen is selected after the restore, which would otherwise bring the earlier pen back
    // and outline the square.
    dc.SelectPen(kNullPen);
    const POINT square[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    dc.Polygon(square, 4);
    EXPECT_EQ(dc.GetClipBox().right, 100) << "the clip went with the save";
  }
  EXPECT_EQ(image.pixel(15, 15), kBluePixel) << "unscaled, unclipped, the saved brush";
  EXPECT_EQ(image.pixel(60, 10), kWhitePixel);
}

// The context is left in its initial compatible mode, and there the call reports failure.
TEST(PainterDeviceContextTest, WorldTransformNeedsAdvancedMode) {
  QImage image = WhiteImage();
  PainterDeviceContext dc(image);
  EXPECT_FALSE(dc.ModifyWorldTransform(XFORM{2, 0, 0, 2, 0, 0}, WorldTransformMode::RightMultiply));
}

TEST(PainterDeviceContextTest, ViewportOriginShiftsDrawingAndTheClipBox) {
  QImage image = WhiteImage();
  {
    PainterDeviceContext dc(image);
    // The origin is added to logical coordinates, so (30,40) lands on pixel (0,0). The clip box is
    // given in logical units and moves the other way: 100 pixels wide, it runs from 30 to 130.
    dc.SetViewportOrigin(-30, -40);
    EXPECT_EQ(dc.ViewportOrigin(), (POINT{-30, -40}));
    const RECT box = dc.GetClipBox();
    EXPECT_EQ(box.left, 30);
    EXPECT_EQ(box.top, 40);
    EXPECT_EQ(box.right, 130);
    // Ten units square from logical (30,40), so it fills the device pixels 0 to 9 both ways.
    dc.FillRect(RECT{30, 40, 40, 50}, kRedRef);
  }
  EXPECT_EQ(image.pixel(5, 5), kRedPixel);
  EXPECT_EQ(image.pixel(10, 10), kWhitePixel) << "right and bottom edges are outside";
}

TEST(PainterDeviceContextTest, RawWritesAndPainterCallsInterleaveInOrder) {
  QImage image = WhiteImage();
  // Describes the image's own memory, not a copy. The address is taken before the context is made
  // and has to stay valid while both write to it.
  DibSection dib{image.bits(), image.width(), image.height(), static_cast<int32_t>(image.bytesPerLine()),
                 32, nullptr, nullptr};
  PainterDeviceContext dc(image, &dib);
  ASSERT_EQ(dc.TargetDib(), &dib);
  // The stride counts bytes, so the row offset is added to the byte pointer first; the column is
  // then counted in 32-bit pixels after the cast.
  auto rawPixel = [&](int x, int y) -> uint32_t& {
    return reinterpret_cast<uint32_t*>(dib.bits + y * dib.stride)[x];
  };
  dc.FillRect(RECT{0, 0, 10, 10}, kRedRef);
  // RGB32 does not define its top byte, so a raw read sets it before comparing with an opaque
  // colour.
  EXPECT_EQ(rawPixel(5, 5) | 0xFF000000, kRedPixel) << "the painter's pixels are there for raw reads";
  // One raw write comes before a painter call on the same pixel and one after the last call. The
  // first must be painted over and the second must survive, with the context alive throughout.
  rawPixel(20, 20) = kBluePixel;
  dc.FillRect(RECT{20, 20, 21, 21}, kRedRef);
  rawPixel(30, 30) = kBluePixel;
  EXPECT_EQ(image.pixel(20, 20), kRedPixel) << "drawn over the raw write";
  EXPECT_EQ(image.pixel(30, 30), kBluePixel);
}

TEST(PainterDeviceContextTest, ShadeRectWhitensEveryOtherPixel) {
  QImage image(8, 8, QImage::Format_RGB32);
  // Starts from black, since on a white image the whitened pixels would not show.
  image.fill(Qt::black);
  {
    PainterDeviceContext dc(image);
    dc.ShadeRect(RECT{0, 0, 8, 8});
  }
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The pattern follows the image coordinates: (0,0) is white, (1,0) and (0,1) keep the old
      // colour, (1,1) is white again.
      EXPECT_EQ(image.pixel(x, y), (x + y) % 2 == 0 ? kWhitePixel : 0xFF000000) << x << "," << y;
    }
  }
}

TEST(PainterDeviceContextTest, FocusRectDrawnTwiceLeavesNoTrace) {
  QImage image = WhiteImage(20, 20);
  PainterDeviceContext dc(image);
  dc.DrawFocusRect(RECT{2, 2, 18, 18});
  // Makes sure the first call drew something; otherwise a context that ignores focus rectangles
  // would pass the last check as well.
  EXPECT_GT(InkCount(image), 0);
  EXPECT_EQ(image.pixel(10, 10), kWhitePixel) << "only the frame";
  // The same rectangle again takes the frame away, so the caller needs no copy of the pixels
  // beneath, but it has to repeat the exact coordinates.
  dc.DrawFocusRect(RECT{2, 2, 18, 18});
  EXPECT_EQ(InkCount(image), 0);
}

TEST(PainterDeviceContextTest, HandlesAreFilledAndOutlinedInsideTheirBox) {
  QImage image = WhiteImage(20, 20);
  {
    PainterDeviceContext dc(image);
    // The box of a handle includes its right and bottom edges, so 2 to 8 covers seven pixels each
    // way, where FillRect would stop at 7.
    dc.DrawHandle(HandleFigure{RECT{2, 2, 8, 8}, 1, HandleBrush::Black, false});
    dc.DrawHandle(HandleFigure{RECT{10, 10, 16, 16}, 1, HandleBrush::Hollow, false});
  }
  EXPECT_EQ(image.pixel(2, 2), 0xFF000000);
  EXPECT_EQ(image.pixel(8, 8), 0xFF000000) << "both corners inclusive";
  EXPECT_EQ(image.pixel(9, 9), kWhitePixel);
  EXPECT_EQ(image.pixel(5, 5), 0xFF000000) << "black handle";
  EXPECT_EQ(image.pixel(13, 13), kWhitePixel) << "hollow handle";
  EXPECT_EQ(image.pixel(16, 13), 0xFF000000);
}

// Text needs a font; the test main provides the application that owns them.
class PainterTextTest : public ::testing::Test {
 protected:
  static FontSpec Sans(int32_t height) {
    FontSpec font;
    font.faceName = "DejaVu Sans";
    font.height = height;
    return font;
  }
  // Columns holding ink.
  static std::vector<int> InkColumns(const QImage& image) {
    // Leaves a column at its first drawn pixel, so each one is listed once and in ascending order.
    // front and back are then the left and right edges of the ink.
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != kWhitePixel) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }
};

TEST_F(PainterTextTest, SpacingsPlaceEachCharacter) {
  QImage image = WhiteImage(200, 60);
  {
    PainterDeviceContext dc(image);
    dc.SelectFont(Sans(30));
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextAlign(TextAlign::BaselineLeft);
    // Each entry is the distance from its character to the next one. The first l starts at x = 10
    // and the second at 110; the last entry has no character after it to move.
    const int32_t spacings[] = {100, 0};
    ASSERT_TRUE(dc.ExtTextOut(10, 40, "ll", 2, spacings));
  }
  const std::vector<int> columns = InkColumns(image);
  ASSERT_FALSE(columns.empty());
  EXPECT_LT(columns.front(), 20);
  EXPECT_GE(columns.back(), 110) << "the second character 100 pixels on";
  EXPECT_LT(columns.back(), 125);
}

TEST_F(PainterTextTest, EscapementTurnsTheBaselineAnticlockwise) {
  QImage image = WhiteImage(100, 200);
  {
    PainterDeviceContext dc(image);
    FontSpec font = Sans(30);
    // Escapement counts tenths of a degree, so 900 is a quarter turn.
    font.escapement = 900;
    dc.SelectFont(font);
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextAlign(TextAlign::BaselineLeft);
    // Starts near the bottom of a tall image because the turned run goes upwards from y = 190. The
    // baseline becomes the vertical line x = 50, with the tops of the letters to its left.
    ASSERT_TRUE(dc.ExtTextOut(50, 190, "IIIII", 5, nullptr));
  }
  const std::vector<int> columns = InkColumns(image);
  ASSERT_FALSE(columns.empty());
  EXPECT_GT(columns.front(), 20);
  EXPECT_LE(columns.back(), 50) << "the run rises from its origin, glyphs to its left";
}

TEST_F(PainterTextTest, TextWithoutAFontHeightIsRefused) {
  QImage image = WhiteImage();
  PainterDeviceContext dc(image);
  dc.SelectFont(Sans(0));
  EXPECT_FALSE(dc.ExtTextOut(10, 10, "a", 1, nullptr));
}

TEST_F(PainterTextTest, GlyphBitmapsAreSizedToTheirBlackBoxAndPaintTheBrush) {
  QImage image = WhiteImage();
  PainterDeviceContext dc(image);
  dc.SelectFont(Sans(64));
  // The matrix entries are 16.16 fixed point: 0x10000 is 1.0, which leaves the glyph at its own
  // size.
  const GlyphMatrix upright{0x10000, 0, 0, 0x10000};
  GlyphBitmapMetrics metrics{};
  EXPECT_EQ(dc.GetGlyphBitmap(' ', upright, metrics, nullptr, 0), 0) << "a space is blank";
  // A null buffer asks for the size and still fills in the metrics, so a caller can allocate first
  // and fetch the bits with a second call.
  const int32_t size = dc.GetGlyphBitmap('H', upright, metrics, nullptr, 0);
  ASSERT_GT(size, 0);
  // Rows are stored at the mask's stride, which may be wider than the black box, so the size is
  // stride times height.
  EXPECT_EQ(size, GlyphMaskStride(metrics.blackBoxX) * metrics.blackBoxY);
  EXPECT_GT(metrics.glyphOrigin.y, 30) << "the top of an H lies well above the baseline";
  EXPECT_LT(metrics.glyphOrigin.y, 60);
  std::vector<uint8_t> bits(size);
  // One byte short gives a negative result, which a caller can tell from the 0 of a blank glyph.
  EXPECT_LT(dc.GetGlyphBitmap('H', upright, metrics, bits.data(), size - 1), 0) << "buffer too small";
  ASSERT_EQ(dc.GetGlyphBitmap('H', upright, metrics, bits.data(), size), size);

  // 0x20000 is 2.0 in both directions, so the black box should come out twice as high.
  const GlyphMatrix doubled{0x20000, 0, 0, 0x20000};
  GlyphBitmapMetrics large{};
  dc.GetGlyphBitmap('H', doubled, large, nullptr, 0);
  // Both boxes are rounded to whole pixels, so doubling the rounded height can miss the doubled
  // glyph's height by a little.
  EXPECT_NEAR(large.blackBoxY, 2 * metrics.blackBoxY, 2);

  dc.SelectBrush(Brush{BrushKind::Solid, kRedRef});
  dc.PaintGlyphMask(10, 10, GlyphMask{bits.data(), metrics.blackBoxX, metrics.blackBoxY, false});
  // The left stem of the H runs down its whole height.
  int stemRows = 0;
  // The black box begins where the ink does, so a mask painted at x = 10 has its left stem in the
  // first columns. Column 11 is one pixel in, clear of a soft edge.
  for (int y = 10; y < 10 + metrics.blackBoxY; ++y) stemRows += image.pixel(11, y) == kRedPixel;
  EXPECT_EQ(stemRows, metrics.blackBoxY);
  // Row 11 is near the top of the H, well above the crossbar that would also be red halfway
  // across.
  EXPECT_EQ(image.pixel(10 + metrics.blackBoxX / 2, 11), kWhitePixel) << "between the stems";
}

}  // namespace
}  // namespace penmoor
