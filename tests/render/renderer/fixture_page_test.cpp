// A whole page through the renderer and the scan converter: overlapping
// filled and stroked shapes with every line kind and every fill kind,
// rendered into a 32-bit buffer with and without anti-aliasing. Both
// renders are written as PNG files into the build folder for a person to
// look at.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "render/renderer/color_ramp.h"
#include "render/renderer/gradient_fill.h"
#include "render/renderer/hatch_fill.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"
#include "tests/render/renderer/style_builders.h"

namespace penmoor {
namespace {

// The page: 480 x 400 pixels at 16 twips a pixel.
inline constexpr int32_t kWidth = 480;
inline constexpr int32_t kHeight = 400;
inline constexpr int32_t kViewScale = kFixedOne / 16;

// A renderer drawing paths through its scan converter, as the screen's
// renderer does.
class ScanPageRenderer : public CRenderer {
 public:
  ScanPageRenderer() : CRenderer(nullptr, nullptr) { flagsA = RenderFlagsA::FullDrawing; }
  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) override {
    if (scanConverter) scanConverter->DrawPath(path, line, fill, EdgeKind::OneSided);
  }
};

struct PageImage {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t{kWidth} * kHeight, kDibWhite);

  uint32_t At(int x, int y) const { return pixels[size_t(y) * kWidth + x] & 0xFFFFFF; }
};

// The ramp (or pattern) of a fill over the square of size twips centred
// at (cx, cy), turned by degrees.
Matrix Placement(int32_t cx, int32_t cy, int32_t size, int32_t degrees) {
  Matrix scale, turn, m;
  Matrix::SetScale(FixDiv(size, kRampLength, kFixedFracBits),
                   FixDiv(size, kRampLength, kFixedFracBits), scale);
  Matrix::SetRotation(degrees * kDegree, turn);
  Matrix::Concat(scale, turn, m);
  m.tx = cx;
  m.ty = cy;
  return m;
}

// Outlines in twips, made into a path that is reused from shape to shape.
const Path& RectPath(Path& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  MakeRectPath(p, {x0, x1, y0, y1});
  return p;
}

const Path& EllipsePath(Path& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  MakeEllipsePath(p, {x0, x1, y0, y1});
  return p;
}

const Path& Polyline(Path& p, const std::string& twips) {
  Path::Clear(p);
  ParsePath(twips, p);
  return p;
}

constexpr uint32_t kOrange = 0xFF0080FF;
constexpr uint32_t kPaleYellow = 0xFFC0FFFF;
constexpr uint32_t kTeal = 0xFF808000;
constexpr uint32_t kPurple = 0xFF800080;

// The linear gradient whose bands the test checks: a 2000-twip square,
// the ramp placed over its full height, nothing drawn over its left part.
constexpr int32_t kLinearX0 = 320, kLinearY0 = 320, kLinearSize = 2000;
const FillStyle kLinearFill =
    MakeFill(kFillLinearGradient, kRed, kBlue,
             Placement(kLinearX0 + kLinearSize / 2, kLinearY0 + kLinearSize / 2, kLinearSize, 0));
// The radial gradient's centre, in twips.
constexpr Point kRadialCentre{3640, 1320};

class FixturePageTest : public ShapeFixture {
 protected:
  // Every fill kind and every line kind, overlapping.
  void DrawPage(CRenderer& r) {
    Path p;
    const LineStyle frame = MakeLine(kLineSolid, 40, kBlack);
    r.DrawStyledPath(
        RectPath(p, kLinearX0, kLinearY0, kLinearX0 + kLinearSize, kLinearY0 + kLinearSize), &frame,
        &kLinearFill);

    const FillStyle radial = MakeFill(kFillRadialGradient, kRed, kBlue,
                                      Placement(kRadialCentre.x, kRadialCentre.y, 2000, 0));
    r.DrawStyledPath(RectPath(p, 2640, 320, 4640, 2320), nullptr, &radial);

    const FillStyle peaked =
        MakeFill(kFillPeakedGradient, kOrange, kTeal, Placement(5960, 1320, 2000, 30));
    const LineStyle dotted = MakeLine(kLineDotted, 60, kPurple, {40});
    r.DrawStyledPath(EllipsePath(p, 4960, 320, 6960, 2320), &dotted, &peaked);

    // A solid shape across the right of the linear and the left of the
    // radial gradient, under a dashed outline.
    const FillStyle green = MakeFill(kFillSolid, kGreen, 0, {});
    const LineStyle dashed = MakeLine(kLineDashed, 30, kBlack, {160, 80});
    r.DrawStyledPath(Polyline(p, "1900,600 3200,900 2900,2100 1900,2000 1900,600"), &dashed,
                     &green);

    const FillStyle ragged =
        MakeFill(kFillRaggedCrossHatch, kBlack, kPaleYellow, Placement(0, 0, 16000, 0));
    r.DrawStyledPath(RectPath(p, 320, 2960, 1920, 4960), &frame, &ragged);
    const FillStyle diagonal = MakeFill(kFillDiagonalLines, kBlue, 0, Placement(0, 0, 16000, 45));
    const LineStyle stipple = MakeLine(kLineStipple, 80, kGreen, {2, 2, 1});
    r.DrawStyledPath(EllipsePath(p, 2080, 2960, 3680, 4960), &stipple, &diagonal);
    const FillStyle cross = MakeFill(kFillCrossHatchLines, kRed, 0xFFFFE0E0,
                                     Placement(0, 0, 16000, 0), kHatchKeepWhole);
    r.DrawStyledPath(RectPath(p, 3840, 2960, 5440, 4960), nullptr, &cross);
    const FillStyle stippleFill = MakeFill(kFillStipple, kPurple, 0, Placement(0, 0, 16000, 0));
    const LineStyle hatched = MakeLine(kLineHatched, 120, kTeal, {1, 1, 2, 2, 2, 1});
    r.DrawStyledPath(EllipsePath(p, 5600, 2960, 7200, 4960), &hatched, &stippleFill);

    // Lines of every kind across the shapes of the second row.
    const LineStyle raggedLine = MakeLine(kLineRagged, 60, kOrange, {4, 2, 2});
    r.DrawStyledPath(Polyline(p, "300,4400 2600,3300 4900,4500 7300,3300"), &raggedLine, nullptr);
    r.DrawStyledPath(Polyline(p, "300,2700 7300,2700"), &dashed, nullptr);
    r.DrawStyledPath(Polyline(p, "300,2800 c 3800,2300 7300,2800"), &hatched, nullptr);
    r.DrawStyledPath(Polyline(p, "7000,300 7400,3000 6500,6300"), &stipple, nullptr);
    r.DrawStyledPath(Polyline(p, "300,5000 7300,5000"), &dotted, nullptr);

    // A shape of two faces, a gradient and a hatch, edged by a dashed line.
    const uint16_t edge = FindOrAddLineStyle(map, dashed);
    const uint16_t across = FindOrAddFillStyle(
        map, MakeFill(kFillLinearGradient, kGreen, kWhite, Placement(2200, 5700, 3000, 90)));
    const uint16_t hatch = FindOrAddFillStyle(
        map, MakeFill(kFillDiagonalLines, kBlack, kPaleYellow, Placement(0, 0, 16000, -30)));
    Square(400, 5200, 2200, 6200, edge, across);
    Square(2200, 5200, 4000, 6200, edge, hatch);
    r.DrawShape(map);
  }

  PageImage Render(bool antiAlias) {
    PageImage image;
    DibSection dib{reinterpret_cast<uint8_t*>(image.pixels.data()),
                   kWidth,
                   kHeight,
                   kWidth * 4,
                   32,
                   nullptr,
                   nullptr};
    CScanConverter converter(RECT{0, 0, kWidth, kHeight}, antiAlias, &dib);
    ScanPageRenderer r;
    r.scanConverter = &converter;
    Matrix view;
    Matrix::SetScale(kViewScale, kViewScale, view);
    r.ConcatMatrix(view);
    DrawPage(r);
    r.FlushRaster();
    r.scanConverter = nullptr;
    return image;
  }

  // Writes the image as a PNG into the build folder; returns its path.
  std::string WritePng(PageImage& image, const std::string& name) {
    const std::string path = std::string(PENMOOR_BUILD_DIR) + "/" + name;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_RGB24, kWidth, kHeight, kWidth * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    EXPECT_EQ(status, CAIRO_STATUS_SUCCESS) << path;
    RecordProperty(name, path);
    std::cout << "fixture page written to " << path << "\n";
    return path;
  }

  // Every pixel well inside a band of the checked linear gradient, left
  // of anything drawn over it, has exactly the band's colour.
  void ExpectLinearBands(const PageImage& image, const char* name) {
    CRenderer r(nullptr, nullptr);
    Matrix view;
    Matrix::SetScale(kViewScale, kViewScale, view);
    r.ConcatMatrix(view);
    r.ConcatMatrix(kLinearFill.matrix);
    const int32_t step = GradientStep(r, kLinearFill);
    ASSERT_GT(step, 0);
    int bandsChecked = 0;
    for (int32_t low = kRampStart - step; low < kRampEnd; low += step) {
      if (low % step != 0) low -= low % step;  // bands lie on multiples of the step
      Point top, bottom;
      Matrix::TransformPoint(r.currentMatrix, {0, std::max(low, kRampStart)}, top);
      Matrix::TransformPoint(r.currentMatrix, {0, std::min(low + step, kRampEnd)}, bottom);
      const uint32_t colour = PixelOf(InterpolateColor(
          FixDiv(low + step / 2 - kRampStart, kRampLength, kFixedFracBits), kBlue, kRed));
      // One pixel of margin from each boundary, and clear of the frame.
      for (int y = std::max(top.y + 2, 25); y < std::min(bottom.y - 1, 142); ++y) {
        for (int x = 25; x < 110; ++x) {
          ASSERT_EQ(Hex(image.At(x, y)), Hex(colour))
              << name << " band " << low << " at " << x << "," << y;
        }
        ++bandsChecked;
      }
    }
    EXPECT_GT(bandsChecked, 25) << name;  // about one row per 4-pixel band
  }
};

TEST_F(FixturePageTest, RendersEveryKindReproduciblyWithAndWithoutAntiAliasing) {
  PageImage plain = Render(false);
  PageImage smooth = Render(true);

  const PageImage plainAgain = Render(false);
  const PageImage smoothAgain = Render(true);
  EXPECT_EQ(std::memcmp(plain.pixels.data(), plainAgain.pixels.data(), plain.pixels.size() * 4), 0);
  EXPECT_EQ(std::memcmp(smooth.pixels.data(), smoothAgain.pixels.data(), smooth.pixels.size() * 4),
            0);

  ExpectLinearBands(plain, "plain");
  ExpectLinearBands(smooth, "anti-aliased");

  // The radial gradient's centre disc has the second colour exactly.
  const int cx = kRadialCentre.x / 16, cy = kRadialCentre.y / 16;
  EXPECT_EQ(Hex(plain.At(cx, cy)), Hex(PixelOf(kBlue)));
  EXPECT_EQ(Hex(smooth.At(cx, cy)), Hex(PixelOf(kBlue)));

  // Every kind left its colours on the page, and anti-aliasing blended
  // the edges between them.
  std::set<uint32_t> plainColours(plain.pixels.begin(), plain.pixels.end());
  std::set<uint32_t> smoothColours(smooth.pixels.begin(), smooth.pixels.end());
  for (uint32_t colour : {kBlack, kGreen, kPurple, kOrange, kTeal, kPaleYellow}) {
    EXPECT_TRUE(plainColours.count(PixelOf(colour))) << Hex(colour);
  }
  EXPECT_GT(smoothColours.size(), plainColours.size() + 100);

  WritePng(plain, "fixture_page.png");
  WritePng(smooth, "fixture_page_antialiased.png");
}

}  // namespace
}  // namespace penmoor
