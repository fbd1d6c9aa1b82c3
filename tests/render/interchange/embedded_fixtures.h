// Drawings holding embedded objects for the embedding tests: the program
// offscreen with its object servers, a drawing file of squares to embed,
// and pages rendered into images.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <string>

#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "platform/embedding/object_server.h"
#include "platform/embedding/package_server.h"
#include "platform/gdi/painter_device_context.h"
#include "render/interchange/drawing_object_server.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "tests/render/interchange/square_drawings.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {

// Twips to image pixels: one pixel every 20 twips (72 an inch).
inline constexpr int32_t kTwipsPerPixel = 20;

// The tree drawn at one pixel every 20 twips, page origin at the image's.
inline QImage RenderTree(const CPicObj& root, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  DibSection dib{image.bits(), image.width(), image.height(), static_cast<int32_t>(image.bytesPerLine()), 32,
                 nullptr, nullptr};
  PainterDeviceContext dc(image, &dib);
  const RECT clip{0, 0, size.width(), size.height()};
  CGdiRenderer renderer(&dc, &clip);
  renderer.flagsA |= RenderFlagsA::FullDrawing;
  CScanConverter scan(clip, false, &dib);
  renderer.scanConverter = &scan;
  Matrix scale;
  Matrix::SetScale(FixDiv(1, kTwipsPerPixel, 16), FixDiv(1, kTwipsPerPixel, 16), scale);
  renderer.ConcatMatrix(scale);
  root.Draw(renderer);
  renderer.FlushRaster();
  return image;
}

inline bool IsReddish(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }

class EmbeddingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QGuiApplication::instance() == nullptr) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      static int argc = 1;
      static char name[] = "embedding_test";
      static char* argv[] = {name, nullptr};
      new QGuiApplication(argc, argv);
    }
    RegisterObjectServer(TheDrawingServer());
    RegisterObjectServer(ThePackageServer());
    SetFallbackServer(&ThePackageServer());
  }

  static void WriteSquaresDrawing(const std::string& path) { WriteSquaresDrawingFile(path); }

 public:
  // A drawing of two inches square holding a red inch square at
  // (720, 720), saved as path.
  static void WriteSquaresDrawingFile(const std::string& path) {
    CTabloDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetBounds(Rect{0, 2880, 0, 2880});
    doc.firstPage->root->InsertChild(SquaresShape({{720, 720, 1440, kStyleRed}}), InsertWhere::kFrontmost);
    ASSERT_TRUE(doc.DoSave(path));
  }

 protected:
  TestFolder folder_{"penmoor-embed-"};
};

}  // namespace penmoor
