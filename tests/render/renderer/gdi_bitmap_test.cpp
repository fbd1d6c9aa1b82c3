// CGdiRenderer's bitmap branches (upright, world transform, bands under a
// clip path, masked bands) paint what the scan converter paints.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/gdi/painter_device_context.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "tests/render/renderer/dib_canvas.h"

namespace penmoor {
namespace {

// The picture covers about 84 x 42 pixels here, so a turned one placed from (60, 60) partly runs
// off this square and clipping is compared too.
constexpr int32_t kSide = 120;

// 12 x 6 pixels in four coloured quarters and a dark cross, placed over
// 1200 x 600 twips.
DibImage Picture(int16_t format) {
  DibImage image;
  image.Create(12, 6, format);
  image.frame = {0, 1200, 0, 600};
  const uint32_t quarter[4] = {0xFF0000, 0x00C000, 0x0000FF, 0xFFC000};
  if (format == kImage8Bit) {
    // Indexes 2 to 5 hold the quarters and 6 the cross, so an 8-bit picture shows the same colours
    // as a 32-bit one.
    for (int i = 0; i < 4; ++i) image.colorTable[static_cast<std::size_t>(2 + i)] = quarter[i];
    image.colorTable[6] = 0x202020;
  }
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 12; ++x) {
      // The column half adds 1 and the row half adds 2: x = 7, y = 5 gives q = 3, the last quarter
      // colour.
      const int q = (x >= 6) + 2 * (y >= 3);
      // The cross lies off centre, so a mirrored or flipped picture does not match.
      const bool cross = x == 3 || y == 4;
      if (format == kImage8Bit) {
        image.bits[y * image.stride + x] = static_cast<uint8_t>(cross ? 6 : 2 + q);
      } else {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        reinterpret_cast<uint32_t*>(image.bits + y * image.stride)[x] = cross ? 0x202020 : quarter[q];
      }
    }
  return image;
}

Matrix Placement(double degrees) {
  const double r = degrees * M_PI / 180;
  // Each source pixel spans 100 twips, so it becomes 7 pixels wide. In 16.16 the scale is 0.07 *
  // 65536, rounded to 4588.
  const double s = 0.07;  // pixels per twip
  auto fixed = [](double v) { return static_cast<int32_t>(std::lround(v * 65536)); };
  return {fixed(s * std::cos(r)), fixed(s * std::sin(r)), fixed(-s * std::sin(r)), fixed(s * std::cos(r)), 20, 15};
}

// kScan gives the reference picture. kUpright and kClipPath set the renderer up alike; only the
// matrix passed in tells them apart.
enum class Branch { kScan, kUpright, kWorld, kClipPath, kMask };

std::vector<uint32_t> Render(const DibImage& image, const Matrix& m, Branch branch) {
  std::vector<uint32_t> out(kSide * kSide);
  if (branch == Branch::kScan) {
    DibCanvas canvas(kSide, kSide);
    const RECT clip{0, 0, kSide, kSide};
    CRenderer renderer(nullptr, &clip);
    renderer.scanConverter = canvas.converter.get();
    // The converter's DrawBitmap is given no matrix, so the placement goes through the renderer,
    // once the converter is attached to it.
    renderer.ConcatMatrix(m);
    canvas.converter->DrawBitmap(image.View());
    renderer.FlushRaster();
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x) out[y * kSide + x] = canvas.At(x, y);
    return out;
  }
  QImage target(kSide, kSide, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    // The inner block destroys the renderer and then the device context before the pixels of
    // target are read.
    PainterDeviceContext dc(target);
    CGdiRenderer renderer(&dc, nullptr);
    renderer.flagsB = branch == Branch::kMask ? 0 : RenderFlagsB::GdiPaths;
    if (branch == Branch::kWorld) renderer.EnableAdvancedMode();
    renderer.ConcatMatrix(m);
    renderer.DrawBitmap(image);
  }
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x) out[y * kSide + x] = target.pixel(x, y) & 0xFFFFFF;
  return out;
}

TEST(GdiBitmap, EveryBranchPaintsAsTheScanConverter) {
  struct Case {
    const char* what;
    double degrees;
    Branch branch;
    int16_t format;
  } cases[] = {
      {"upright", 0, Branch::kUpright, kImage32Bit},
      {"world transform", 30, Branch::kWorld, kImage32Bit},
      {"bands under a clip path", 30, Branch::kClipPath, kImage32Bit},
      {"masked bands", 30, Branch::kMask, kImage32Bit},
      {"masked bands, 8 bits", 120, Branch::kMask, kImage8Bit},
      {"clip path, 8 bits", 250, Branch::kClipPath, kImage8Bit},
  };
  for (const Case& c : cases) {
    const DibImage image = Picture(c.format);
    Matrix m = Placement(c.degrees);
    m.tx = 60, m.ty = 60;
    // Unturned, the picture fits whole from (10, 20), reaching about (94, 62).
    if (c.degrees == 0) m.tx = 10, m.ty = 20;
    const std::vector<uint32_t> want = Render(image, m, Branch::kScan);
    const std::vector<uint32_t> got = Render(image, m, c.branch);
    int differ = 0, painted = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      differ += want[i] != got[i];
      painted += want[i] != kDibWhite;
    }
    // Only pixels along the picture's edges and pixel borders may differ.
    EXPECT_GT(painted, 1200) << c.what;
    // The allowance grows with the painted area: 3528 painted pixels allow 294 to differ.
    EXPECT_LE(differ, painted / 12) << c.what;
  }
}

TEST(GdiBitmap, AFrameOutsideTheClipDrawsNothing) {
  const DibImage image = Picture(kImage32Bit);
  Matrix m = Placement(30);
  // The shift is in pixels, far beyond the 120-pixel target whatever the turn; ty keeps the 15
  // from Placement.
  m.tx = 5000;
  const std::vector<uint32_t> got = Render(image, m, Branch::kMask);
  EXPECT_EQ(std::count(got.begin(), got.end(), kDibWhite), kSide * kSide);
}

}  // namespace
}  // namespace penmoor
