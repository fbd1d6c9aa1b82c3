// CGdiRenderer on a device context: paths and regions drawn into images
// (pixels checked), and the calls it makes on a recording device: runs
// of path points, bands for large regions, the order of text strategies.
#include "render/renderer/gdi/gdi_renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "model/text/text_style.h"
#include "platform/gdi/painter_device_context.h"
#include "render/renderer/gdi/gdi_conversions.h"
#include "tests/platform/gdi/call_log_device_context.h"
#include "tests/render/renderer/holed_face.h"
#include "tests/render/renderer/shape_fixture.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// A QRgb runs alpha, red, green, blue from the top byte down, while the model's colours keep red
// in the low byte, so the two kinds must not be compared directly.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;
// Integer division cuts 6553.6 to 6553, so the scale is a hair under a tenth: 800 twips come to
// 79.99 pixels.
constexpr int32_t kTenth = 0x10000 / 10;  // 16.16

QImage WhiteImage() {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

FillStyle SolidFill(uint32_t colour) {
  FillStyle fill{};
  fill.kind = kFillSolid;
  fill.colour = colour;
  return fill;
}

// A positive width is in drawing units and scales with the matrix; a negative one counts device
// pixels. At a tenth, 40 and -4 both come to four pixels.
LineStyle SolidLine(uint32_t colour, int16_t width) {
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = colour;
  line.width = width;
  return line;
}

// A renderer drawing into a white 100-pixel image, twips at a tenth.
struct ImageRenderer {
  explicit ImageRenderer(bool gdiPaths) : image(WhiteImage()), dc(image), renderer(&dc, nullptr) {
    renderer.flagsB = gdiPaths ? RenderFlagsB::GdiPaths : 0;
    Matrix tenth;
    Matrix::SetScale(kTenth, kTenth, tenth);
    renderer.ConcatMatrix(tenth);
  }
  // C++ initialises members in the order they are declared: the image must exist before the
  // context that draws into it, and the context before the renderer that gets its address.
  QImage image;
  PainterDeviceContext dc;
  CGdiRenderer renderer;
};

// A square in twips, drawn into a 100-pixel image at a tenth of its size.
TEST(GdiRendererTest, FilledAndStrokedPathShowsFillAndOutlineEitherWay) {
  for (const bool gdiPaths : {true, false}) {
    SCOPED_TRACE(gdiPaths ? "device paths" : "polygons");
    ImageRenderer drawing(gdiPaths);
    const QImage& image = drawing.image;
    CGdiRenderer& renderer = drawing.renderer;
    Path square;
    ParsePath("200,200 800,200 800,800 200,800 200,200", square);
    const FillStyle fill = SolidFill(kRed);
    const LineStyle line = SolidLine(kBlue, 40);  // 4 pixels
    renderer.DrawPath(square, &line, &fill);
    EXPECT_EQ(image.pixel(50, 50), kRedPixel);
    EXPECT_EQ(image.pixel(20, 50), kBluePixel);
    EXPECT_EQ(image.pixel(50, 80), kBluePixel);
    EXPECT_EQ(image.pixel(10, 10), kWhitePixel);
    // The square spans 20 to 80 pixels and grows by the whole 4-pixel width on each side, not by
    // half of it, giving 16 to 84. The initialiser lists both limits of one axis, then both of the
    // other.
    EXPECT_EQ(renderer.drawnBounds, (Rect{16, 84, 16, 84})) << "the outline's bounds grow by its width";
  }
}

// GDI discards a path once FillPath or StrokePath has used it, so a shape with fill and outline is
// emitted twice. flagsB keeps its default here, which takes the device path route.
TEST(GdiRendererTest, FillAndOutlineEachBuildTheirDevicePath) {
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  Path square;
  ParsePath("0,0 10,0 10,10 0,10 0,0", square);
  const FillStyle fill = SolidFill(kRed);
  const LineStyle line = SolidLine(kBlue, -3);  // three pixels whatever the zoom
  renderer.DrawPath(square, &line, &fill);
  const std::vector<std::string> expected = {"BeginPath", "MoveTo", "PolylineTo 4", "EndPath",
                                             "FillPath",  "BeginPath", "MoveTo", "PolylineTo 4",
                                             "EndPath",   "StrokePath"};
  EXPECT_EQ(dc.log, expected);
  EXPECT_EQ(dc.brush.kind, kWhiteBrush.kind) << "the brush and pen are put back";
  EXPECT_EQ(dc.pen.width, 1);
  EXPECT_EQ(renderer.drawnBounds, (Rect{-3, 13, -3, 13}));
}

// GDI's Polygon draws its border with the selected pen, so a fill without an outline needs the
// null pen. It is still selected on return, so drawing that follows must select its own pen.
TEST(GdiRendererTest, PolygonFillLeavesTheNullPenSelected) {
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  renderer.flagsB = 0;
  Path square;
  ParsePath("0,0 10,0 10,10 0,10", square);
  const FillStyle fill = SolidFill(kRed);
  renderer.DrawPath(square, nullptr, &fill);
  EXPECT_EQ(dc.log, (std::vector<std::string>{"Polygon"}));
  ASSERT_EQ(dc.polygonPointCounts.size(), 1U);
  EXPECT_EQ(dc.polygonPointCounts[0], 5) << "closed back to its start";
  EXPECT_EQ(dc.pen.style, PenStyle::Null);
}

// A cubic takes three points after the current one, so a run of curves holds whole triples: 64
// leaves room for 21 cubics, and the 90 points of 30 curves go out as 63 and 27. Lines have no
// such unit: 150 split as 64, 64 and 22.
TEST(GdiRendererTest, EmitPathSendsRunsOfAtMost64Points) {
  struct Case {
    const char* name;
    std::string path;
    std::vector<std::string> calls;
  };
  std::string longLine = "0,0";
  for (int i = 1; i <= 150; ++i) longLine += " " + std::to_string(i * 10) + "," + std::to_string(i % 2);
  std::string manyCurves = "0,0";
  for (int i = 1; i <= 30; ++i) {
    manyCurves += " c " + std::to_string(i * 20 - 10) + ",50 " + std::to_string(i * 20) + ",0";
  }
  const Case cases[] = {
      {"one line", "0,0 10,0", {"MoveTo", "LineTo"}},
      {"150 lines", longLine, {"MoveTo", "PolylineTo 64", "PolylineTo 64", "PolylineTo 22"}},
      {"30 curves in whole cubics", manyCurves, {"MoveTo", "PolyBezierTo 63", "PolyBezierTo 27"}},
      {"kinds alternate", "0,0 10,0 c 20,10 30,0 40,0 50,0",
       {"MoveTo", "LineTo", "PolyBezierTo 3", "PolylineTo 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallLogDeviceContext dc;
    CGdiRenderer renderer(&dc, nullptr);
    Path path;
    ParsePath(c.path, path);
    Rect bounds;
    Rect::SetEmpty(bounds);
    renderer.EmitPath(path, &bounds);
    EXPECT_EQ(dc.log, c.calls);
    EXPECT_EQ(bounds.xmin, 0);
  }
}

class GdiRegionTest : public HoledFaceTest {};

TEST_F(GdiRegionTest, RegionWithAHoleLeavesTheHoleEitherWay) {
  Loop* face = OuterFace();
  ASSERT_NE(face, nullptr);
  for (const bool gdiPaths : {true, false}) {
    SCOPED_TRACE(gdiPaths ? "device paths" : "polygons");
    ImageRenderer drawing(gdiPaths);
    const QImage& image = drawing.image;
    CGdiRenderer& renderer = drawing.renderer;
    renderer.FillRegion(face, SolidFill(kRed));
    EXPECT_EQ(image.pixel(15, 15), kRedPixel);
    EXPECT_EQ(image.pixel(85, 50), kRedPixel);
    EXPECT_EQ(image.pixel(50, 50), kWhitePixel) << "the hole";
    EXPECT_FALSE(Rect::IsEmpty(renderer.drawnBounds));
  }
}

// Closed outlines of straight edges, clockwise: a block 2000 twips wide
// with a zigzag left side (horizontal cuts share its teeth out), and a
// strip with a zigzag top (all its teeth stay in one band).
std::string ZigzagSideBlock(int edges) {
  // Three straight sides and the closing edge are the other 4. Teeth climb from the bottom 8 twips
  // at a time: 2100 edges give 2096 teeth and a height of 8 * 2097 = 16776.
  const int teeth = edges - 4;
  const int height = 8 * (teeth + 1);
  std::string text = "0,0 2000,0 2000," + std::to_string(height) + " 0," + std::to_string(height);
  for (int i = 1; i <= teeth; ++i) {
    text += std::string(" ") + (i % 2 ? "4," : "0,") + std::to_string(height - 8 * i);
  }
  return text + " 0,0";
}

std::string ZigzagTopStrip(int edges, int height) {
  // The right side, the bottom and the closing left side are the other 3. With 2100 edges the
  // strip is 8 * 2097 = 16776 wide, its zigzag confined to heights 0 to 4.
  const int teeth = edges - 3;
  std::string text = "0,0";
  for (int i = 1; i <= teeth; ++i) text += " " + std::to_string(8 * i) + "," + (i % 2 ? "4" : "0");
  return text + " " + std::to_string(8 * teeth) + "," + std::to_string(height) + " 0," +
         std::to_string(height) + " 0,0";
}

class GdiLargeRegionTest : public ShapeFixture {
 protected:
  Loop& Face(const std::string& outline) {
    Stroke(outline, {0, 0, SolidFill(map, kRed)});
    for (Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop)) return *loop;
    }
    // A fatal ASSERT needs a function returning void, so the failure is just recorded and control
    // goes on to the return below.
    ADD_FAILURE() << "no face";
    return *map.loopRoot.firstChild;
  }
};

TEST_F(GdiLargeRegionTest, PolygonsOfMoreThan2000PointsGoInBands) {
  struct Case {
    int edges;
    bool banded;
  };
  for (const Case c : {Case{1900, false}, Case{2100, true}}) {
    SCOPED_TRACE(c.edges);
    // The map is emptied on each pass because Face returns the first outer loop it finds, which
    // could be the one from the pass before. A Loop reference must not be used after the emptying.
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    Loop& face = Face(ZigzagSideBlock(c.edges));
    CallLogDeviceContext dc;
    CGdiRenderer renderer(&dc, nullptr);
    renderer.flagsB = 0;
    renderer.FillRegion(&face, SolidFill(kRed));
    ASSERT_FALSE(dc.polygonPointCounts.empty());
    EXPECT_EQ(dc.polygonPointCounts.size() > 1, c.banded);
    for (int32_t points : dc.polygonPointCounts) EXPECT_LE(points, kMaxRegionPolygonPoints);
  }
}

TEST_F(GdiLargeRegionTest, ABandThatStaysLargeIsDrawnInsteadOfCutAgain) {
  // Every cut runs below the teeth, so the top band keeps them all; cutting
  // that band again only slices every tooth, over and over.
  Loop& face = Face(ZigzagTopStrip(2100, 2000));
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  renderer.flagsB = 0;
  renderer.FillRegion(&face, SolidFill(kRed));
  // The sum rules out a fill that keeps under the limit by dropping points; the bound on calls
  // rules out repeated cutting.
  int32_t total = 0;
  for (int32_t points : dc.polygonPointCounts) total += points;
  EXPECT_GT(total, kMaxRegionPolygonPoints) << "every point was drawn";
  EXPECT_LE(dc.polygonPointCounts.size(), 10U) << "one call per band of the first cut";
}

TEST_F(GdiLargeRegionTest, DevicePathsBandRegionsOverTheirPointEstimate) {
  // 900 edges are far below the polygon limit, yet the device path route bands them, so its own
  // limit is the lower one.
  Loop& face = Face(ZigzagSideBlock(900));
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  renderer.FillRegion(&face, SolidFill(kRed));
  EXPECT_GT(dc.Count("FillPath"), 1) << "one device path per band";
}

TextStyle TrueTypeStyle() {
  TextStyle style;
  style.SetDefault();
  style.SetFaceName("DejaVu Sans");
  style.styleFlags = kStyleTrueType;
  return style;
}

// What the text strategies leave in the log, in order, when each device
// text call fails.
TEST(GdiTextTest, StrategiesAreTriedInOrderUntilOneDraws) {
  CallLogDeviceContext dc;
  dc.textSucceeds = false;
  CGdiRenderer renderer(&dc, nullptr);
  ASSERT_NE(renderer.EnableAdvancedMode(), 0);
  const int32_t advances[] = {100, 100};
  const TextStyle style = TrueTypeStyle();
  EXPECT_TRUE(renderer.DrawText(2, {0, 0}, "Hi", advances, style)) << "the outlines drew it";
  const std::vector<std::string> tried = {"ExtTextOut 2",   "SaveDC",         "ModifyWorldTransform",
                                          "ExtTextOut 2",   "RestoreDC",      "GetGlyphBitmap"};
  // Guards the iterator arithmetic below, which would run past the end of a shorter log. Just the
  // first six entries are compared, as the outline polygons come after them.
  ASSERT_GE(dc.log.size(), tried.size());
  EXPECT_EQ(std::vector<std::string>(dc.log.begin(), dc.log.begin() + tried.size()), tried);
  EXPECT_GT(dc.Count("Polygon"), 0) << "last of all, glyph outlines as polygons";

  CallLogDeviceContext working;
  CGdiRenderer direct(&working, nullptr);
  EXPECT_TRUE(direct.DrawText(2, {0, 0}, "Hi", advances, style));
  EXPECT_EQ(working.log, (std::vector<std::string>{"ExtTextOut 2"})) << "the device font drew it";
}

TEST(GdiTextTest, NonTrueTypeTextUnderASkewFailsForThePlaceholder) {
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  // The third entry is a shear: x gains a quarter of y. With the TrueType flag cleared as well
  // there are no outlines to fall back on, so DrawText returns false without a logged call.
  renderer.currentMatrix = Matrix{0x10000, 0, 0x4000, 0x10000, 0, 0};
  TextStyle style = TrueTypeStyle();
  style.styleFlags = 0;
  const int32_t advances[] = {100};
  EXPECT_FALSE(renderer.DrawText(1, {0, 0}, "H", advances, style));
  EXPECT_TRUE(dc.log.empty()) << "no device font fits a skew, no glyphs without outlines";
}

TEST(GdiTextTest, RotatedRunOf300BytesSends255WithScaledSpacings) {
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  Matrix::SetRotation(30 << 16, renderer.currentMatrix);
  const std::string bytes(300, 'a');
  const std::vector<int32_t> advances(300, 150);
  ASSERT_TRUE(renderer.DrawText(300, {0, 0}, bytes.data(), advances.data(), TrueTypeStyle()));
  EXPECT_EQ(dc.lastTextCount, kMaxFontRunBytes);
  ASSERT_EQ(dc.lastSpacings.size(), 255U);
  int64_t total = 0;
  // The spacings are whole numbers, and rounding each by itself could put the sum off by up to
  // half a unit times 255. Staying within 1 of 38250 needs the errors to cancel out along the run.
  for (int32_t s : dc.lastSpacings) total += s;
  EXPECT_NEAR(total, 255 * 150, 1) << "a rotation keeps the length";
  EXPECT_NE(dc.lastTextFont.escapement, 0) << "drawn with a rotated font";
  EXPECT_EQ(dc.font.escapement, 0) << "the font is restored afterwards";
}

TEST(GdiTextTest, RunIsNeverCutInsideADoubleByteCharacter) {
  CallLogDeviceContext dc;
  CGdiRenderer renderer(&dc, nullptr);
  TextStyle style = TrueTypeStyle();
  style.charSet = kShiftJisCharSet;
  std::string bytes(254, 'a');
  // A plain cut at 255 bytes would keep the lead byte 0x88 and drop its trail byte 0x9F, so the
  // run ends at 254. The next letters are appended separately, as an 'a' inside the literal would
  // count as another hex digit.
  bytes += "\x88\x9F";  // one character in bytes 254 and 255
  bytes += std::string(44, 'a');
  const std::vector<int32_t> advances(bytes.size(), 100);
  renderer.DrawText(static_cast<int>(bytes.size()), {0, 0}, bytes.data(), advances.data(), style);
  EXPECT_EQ(dc.lastTextCount, 254);
}

TEST(GdiTextTest, TextColourFollowsDrawingFlags) {
  struct Case {
    uint8_t flagsA;
    bool palette;
    COLORREF color;
  };
  TextStyle style = TrueTypeStyle();
  style.colour = 0xFF204080;  // blue 0x20, green 0x40, red 0x80
  // Without FullDrawing the style's colour is ignored and black is used. Dimmed moves each channel
  // halfway to 255, halves rounded up: 0x20 becomes 0x90, since (32 + 255) / 2 is 143.5. The model
  // colour already has COLORREF's byte order; 0x02 in the top byte marks a palette-relative
  // colour.
  const Case cases[] = {
      {0, false, 0x000000},
      {RenderFlagsA::Dimmed, false, 0x808080},
      {RenderFlagsA::FullDrawing, false, 0x204080},
      {RenderFlagsA::FullDrawing | RenderFlagsA::Dimmed, false, 0x90A0C0},
      {RenderFlagsA::FullDrawing, true, 0x02204080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << int{c.flagsA} << " palette " << c.palette);
    CallLogDeviceContext dc;
    CGdiRenderer renderer(&dc, nullptr);
    renderer.flagsA = c.flagsA;
    renderer.usePaletteColors = c.palette;
    EXPECT_EQ(renderer.TextColor(style), c.color);
  }
  CGdiRenderer plain(nullptr, nullptr);
  plain.flagsA = RenderFlagsA::Dimmed;
  EXPECT_EQ(plain.TextBrush(style).color, kGrayBrush.color);
}

TEST(GdiConversionsTest, MatricesAndColours) {
  XFORM xform;
  // The four factors are 16.16 and are divided by 65536, while the offsets are whole units: 0x8000
  // becomes 0.5 but 12 stays 12.
  MatrixToXform(Matrix{0x20000, 0x8000, -0x8000, 0x10000, 12, -7}, xform);
  EXPECT_FLOAT_EQ(xform.eM11, 2.0F);
  EXPECT_FLOAT_EQ(xform.eM12, 0.5F);
  EXPECT_FLOAT_EQ(xform.eM21, -0.5F);
  EXPECT_FLOAT_EQ(xform.eM22, 1.0F);
  EXPECT_FLOAT_EQ(xform.eDx, 12.0F);
  EXPECT_FLOAT_EQ(xform.eDy, -7.0F);

  struct Case {
    Matrix m;
    bool rotationScale;
  };
  Matrix rotated;
  Matrix::SetRotation(40 << 16, rotated);
  // The diagonal entries may differ by 0x10, which leaves room for rounding, but not by 0x11. In
  // the last case the difference does not fit 32 bits and would wrap to -1, a seeming match, so it
  // must not be computed in int32_t.
  const Case cases[] = {
      {rotated, true},
      {Matrix{0x20000, 0, 0, 0x20010, 0, 0}, true},
      {Matrix{0x20000, 0, 0, 0x20011, 0, 0}, false},   // unequal scales
      {Matrix{0x10000, 0, 0x4000, 0x10000, 0, 0}, false},  // shear
      {Matrix{0x10000, 0, 0, -0x10000, 0, 0}, false},  // mirror
      {Matrix{INT32_MAX, 0, 0, INT32_MIN, 0, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRotationScale(c.m), c.rotationScale) << c.m;

  EXPECT_EQ(LightenColor(0xFF000000), 0xFF808080U);
  EXPECT_EQ(LightenColor(0x00FFFFFF), 0x00FFFFFFU);
}

}  // namespace
}  // namespace penmoor
