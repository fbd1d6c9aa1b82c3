// Repainting an embedded drawing: the object drawn from the picture it
// keeps (an enhanced metafile played onto the device) beside the same
// drawing of 10,000 edges rendered directly, both into 800 x 800 pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "bench/bench_documents.h"
#include "bench/bench_qt_app.h"
#include "model/document/embed_object.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_doc.h"
#include "platform/gdi/painter_device_context.h"
#include "render/interchange/drawing_object_server.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {
namespace {

// Both timings go through Render, with the same image size and the same renderer set-up, so they
// differ only in the tree drawn and the rect it is fitted from. Shared builds the two documents
// once: a grid drawing saved to a file, and a container page holding an object embedded from that
// file.
constexpr int64_t kEdges = 10000;
constexpr int kPixels = 800;

// The tree drawn with the rect (twips) filling the image.
void Render(const CPicObj& root, const Rect& area, QImage& image) {
  image.fill(Qt::white);
  // Wraps the image's own pixels without copying, so the device context and the scan converter
  // draw into the same memory. The depth of 32 matches the Format_RGB32 images passed in.
  DibSection dib{image.bits(), image.width(), image.height(), static_cast<int32_t>(image.bytesPerLine()), 32,
                 nullptr, nullptr};
  PainterDeviceContext dc(image, &dib);
  const RECT clip{0, 0, image.width(), image.height()};
  CGdiRenderer renderer(&dc, &clip);
  renderer.flagsA |= RenderFlagsA::FullDrawing;
  CScanConverter scan(clip, false, &dib);
  renderer.scanConverter = &scan;
  Matrix toImage;
  // Rect lists xmin, xmax, ymin, ymax, whereas the RECT above is left, top, right, bottom.
  Matrix::RectToRect(area, Rect{0, image.width(), 0, image.height()}, toImage);
  renderer.ConcatMatrix(toImage);
  root.Draw(renderer);
  renderer.FlushRaster();
}

struct Documents {
  Documents() {
    BenchApplication();
    drawing.OnNewDocument();
    FillWithGrid(static_cast<CPicShape&>(*drawing.firstPage->root), kEdges, 20);
    Rect bounds;
    Rect::SetEmpty(bounds);
    drawing.firstPage->root->GetBounds(bounds, true);
    // Set before the save, so the file carries the grid's bounds; the direct benchmark later fits
    // its view to them.
    drawing.SetBounds(bounds);
    const std::string path = folder.filePath("grid.pmr").toStdString();
    drawing.DoSave(path);
    container.OnNewDocument();
    CDocumentPage& page = *container.firstPage;
    page.BeginChange(kChangeEdit);
    object = EmbedFile(container, page, TheDrawingServer(), path);
    page.root->InsertChild(object, InsertWhere::kFrontmost);
    page.EndChange();
  }
  // Declared first and so destroyed last: the folder outlives both documents.
  QTemporaryDir folder;
  CTabloDoc drawing;
  CTabloDoc container;
  CPicOle* object = nullptr;
};

Documents& Shared() {
  // Built on the first call, which both benchmarks make before their timed loops.
  static Documents documents;
  return documents;
}

void BM_RepaintEmbeddedFromItsPicture(benchmark::State& state) {
  Documents& d = Shared();
  QImage image(kPixels, kPixels, QImage::Format_RGB32);
  Rect area;
  Rect::SetEmpty(area);
  d.object->GetBounds(area, true);
  for (auto _ : state) Render(*d.object, area, image);
}
BENCHMARK(BM_RepaintEmbeddedFromItsPicture)->Unit(benchmark::kMillisecond);

void BM_RepaintTheDrawingDirectly(benchmark::State& state) {
  Documents& d = Shared();
  QImage image(kPixels, kPixels, QImage::Format_RGB32);
  Rect area;
  d.drawing.GetBounds(area);
  for (auto _ : state) Render(*d.drawing.firstPage->root, area, image);
}
BENCHMARK(BM_RepaintTheDrawingDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
