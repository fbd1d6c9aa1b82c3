// Bitmaps: importing a 4000 x 4000 BMP beside QImageReader; a 2000 x 2000
// picture rotated by 30 degrees drawn by the scan converter and by the
// GDI renderer's masked bands beside QPainter::drawImage; and a page
// exported at 300 dpi beside QPainter drawing it and QImageWriter writing
// the BMP.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "platform/gdi/painter_device_context.h"
#include "render/interchange/bitmap_export.h"
#include "render/interchange/bitmap_import.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "tests/support/dib_builder.h"

namespace penmoor {
namespace {

// Builds patterned pictures in memory, then times importing, rotating and exporting them with our
// code and with Qt's. Each benchmark makes its input ahead of its loop, so only the work inside
// the loop is measured. The rotation benchmarks take the same picture and matrix into targets of
// one size, and the two export benchmarks take the same page and file name, which keeps each set
// comparable. A benchmark's argument, where it has one, selects a mode of our code.
std::vector<uint8_t> LargeBmp() {
  DibFields f;
  f.width = f.height = 4000;
  f.bitCount = 24;
  // A row is 4000 * 3 = 12,000 bytes, already a multiple of four, so BMP's row padding adds
  // nothing to these 48,000,000 bytes.
  f.bits.resize(std::size_t{4000} * 4000 * 3);
  for (std::size_t i = 0; i < f.bits.size(); ++i) f.bits[i] = static_cast<uint8_t>(i * 7 / 3);
  return BmpFile(f);
}

void BM_ImportBmp(benchmark::State& state) {
  const std::vector<uint8_t> file = LargeBmp();
  for (auto _ : state) {
    // A fresh root for each import, so none adds to an earlier one's shape; destroying it is timed
    // too.
    CPicShape root;
    benchmark::DoNotOptimize(ImportBitmapBytes(file, &root));
  }
}
BENCHMARK(BM_ImportBmp)->Unit(benchmark::kMillisecond);

void BM_QImageReaderBmp(benchmark::State& state) {
  const std::vector<uint8_t> file = LargeBmp();
  const QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  for (auto _ : state) {
    QBuffer buffer;
    // Shares the bytes by reference count, so the 48 MB are not copied in the timed loop.
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    QImage image = reader.read();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_QImageReaderBmp)->Unit(benchmark::kMillisecond);

// Smaller than the turned picture, whose bounding box is 2000 * (cos 30 + sin 30), about 2732
// pixels a side, so its corners fall outside the target.
constexpr int32_t kTarget = 2400;

DibImage Picture2000() {
  DibImage image;
  image.Create(2000, 2000, kImage32Bit);
  auto* pixels = reinterpret_cast<uint32_t*>(image.bits);
  // The product is cut to 32 bits and its top byte cleared, so neighbouring pixels differ widely:
  // pixel 1 is 0x3779B1.
  for (std::size_t i = 0; i < image.PixelBytes() / 4; ++i) pixels[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
  // One frame unit per pixel, which the scale-free matrix of Rotated relies on; ExportPage puts a
  // page-sized frame in its place.
  image.frame = {0, 2000, 0, 2000};
  return image;
}

// 30 degrees about the target's centre, one image pixel a device pixel.
Matrix Rotated() {
  const double r = M_PI / 6;
  auto fixed = [](double v) { return static_cast<int32_t>(std::lround(v * 65536)); };
  const double c = std::cos(r), s = std::sin(r);
  // The four linear terms are 16.16 fixed point (cos 30 is 56756, sin 30 is 32768), but the
  // translation is in whole pixels, cut toward zero to 833 and -166. The picture's centre (1000,
  // 1000) so lands within a pixel of (1200, 1200).
  return {fixed(c), fixed(s), fixed(-s), fixed(c), static_cast<int32_t>(kTarget / 2 - 1000 * c + 1000 * s),
          static_cast<int32_t>(kTarget / 2 - 1000 * s - 1000 * c)};
}

void BM_RotatedScanConverter(benchmark::State& state) {
  const DibImage image = Picture2000();
  std::vector<uint32_t> pixels(std::size_t{kTarget} * kTarget, 0xFFFFFF);
  // Wraps the vector's memory, with rows of 2400 * 4 = 9,600 bytes, so pixels must not be resized
  // while dib is in use.
  DibSection dib{reinterpret_cast<uint8_t*>(pixels.data()), kTarget, kTarget, kTarget * 4, 32, nullptr, nullptr};
  const RECT clip{0, 0, kTarget, kTarget};
  for (auto _ : state) {
    CScanConverter converter(clip, state.range(0) != 0, &dib);
    CRenderer renderer(nullptr, &clip);
    // The converter is declared first and so outlives the renderer that points to it.
    renderer.scanConverter = &converter;
    renderer.ConcatMatrix(Rotated());
    converter.DrawBitmap(image.View());
    // Kept inside the loop so that any drawing still pending is timed and done before the pixels
    // are read.
    renderer.FlushRaster();
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_RotatedScanConverter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RotatedGdiBands(benchmark::State& state) {
  const DibImage image = Picture2000();
  QImage target(kTarget, kTarget, QImage::Format_RGB32);
  for (auto _ : state) {
    // Clearing the target is part of the time here and in the QPainter benchmark alike; the scan
    // converter's loop draws over its last result instead.
    target.fill(Qt::white);
    PainterDeviceContext dc(target);
    CGdiRenderer renderer(&dc, nullptr);
    renderer.flagsB = state.range(0) != 0 ? RenderFlagsB::GdiPaths : 0;
    renderer.ConcatMatrix(Rotated());
    renderer.DrawBitmap(image);
    benchmark::DoNotOptimize(target.bits());
  }
}
// 0: masked bands; 1: bands under a clip path.
BENCHMARK(BM_RotatedGdiBands)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RotatedQPainter(benchmark::State& state) {
  const DibImage image = Picture2000();
  // Wraps the picture's pixels without a copy, so image must outlive source. RGB32 ignores the top
  // byte that Picture2000 leaves at zero.
  const QImage source(image.bits, image.width, image.height, image.stride, QImage::Format_RGB32);
  QImage target(kTarget, kTarget, QImage::Format_RGB32);
  const Matrix m = Rotated();
  // Only the linear terms are scaled down from 16.16; tx and ty are already pixels.
  const QTransform t(m.a / 65536.0, m.b / 65536.0, m.c / 65536.0, m.d / 65536.0, m.tx, m.ty);
  for (auto _ : state) {
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setTransform(t);
    painter.drawImage(0, 0, source);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
  }
}
BENCHMARK(BM_RotatedQPainter)->Unit(benchmark::kMillisecond);

// A letter page (8 x 10.5 inches of content) holding a picture.
struct ExportPage {
  ExportPage() {
    auto* bitmap = new CPicBitmap();
    bitmap->image = Picture2000();
    // In twips, 1440 to the inch: at 300 dpi this is 2400 x 3150 pixels, so the square picture is
    // stretched by 1.2 across and 1.575 down.
    bitmap->image.frame = {0, 11520, 0, 15120};
    root.InsertChild(bitmap, InsertWhere::kFrontmost);
  }
  CPicShape root;
  std::string path = (std::filesystem::temp_directory_path() / "penmoor-bitmap-bench.bmp").string();
};

void BM_ExportPage300(benchmark::State& state) {
  ExportPage page;
  for (auto _ : state) {
    ExportImage image;
    RenderBitmapExport(page.root, {kExportColor24, "300", static_cast<int32_t>(state.range(0))}, {96, 96}, image);
    // Writing is timed with the rendering, and each iteration overwrites the same file.
    WriteBitmapExportFile(page.path, image);
  }
  std::filesystem::remove(page.path);
}
BENCHMARK(BM_ExportPage300)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_QPainterQImageWriterPage300(benchmark::State& state) {
  ExportPage page;
  // The cast holds because ExportPage puts a single child, a CPicBitmap, into its root.
  const DibImage& picture = static_cast<CPicBitmap*>(page.root.frontmost)->image;
  const QImage source(picture.bits, picture.width, picture.height, picture.stride, QImage::Format_RGB32);
  for (auto _ : state) {
    // The 2400 x 3150 content with a margin of 4 pixels on every side.
    QImage target(2408, 3158, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawImage(QRectF(4, 4, 2400, 3150), source);
    painter.end();
    QImageWriter writer(QString::fromStdString(page.path), "BMP");
    writer.write(target);
  }
  std::filesystem::remove(page.path);
}
BENCHMARK(BM_QPainterQImageWriterPage300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
