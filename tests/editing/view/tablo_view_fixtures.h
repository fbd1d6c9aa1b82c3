// A saved drawing opened again and shown in a drawing view on the
// offscreen screen: one two-inch page with a red square over its middle
// half. The view records the clip box of every paint of the page, and
// the page can be rendered directly for comparison.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/gdi/painter_device_context.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "tests/support/page_fakes.h"
#include "tests/support/shape_fixtures.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {

inline constexpr Rect kTwoInchPage{0, 2880, 0, 2880};
inline constexpr uint32_t kWhitePixel = 0xFFFFFF;
inline constexpr uint32_t kDeskPixel = 0xC0C0C0;

// Colours print as hex in failures.
inline std::string Hex(uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", rgb);
  return text;
}

// Records the clip box (device pixels) of every OnDraw.
class RecordingTabloView : public CTabloView {
 public:
  void OnDraw(DeviceContext& dc) override {
    draws.push_back(ToQRect(dc.GetClipBox()));
    CTabloView::OnDraw(dc);
  }
  // The client area as the window shows it.
  QImage Shown() { return grab(ClientRect()).toImage().convertToFormat(QImage::Format_RGB32); }
  uint32_t ShownAt(QPoint client) { return Shown().pixel(client) & 0xFFFFFF; }
  // A document point in client pixels.
  QPoint ClientOf(Point doc) const {
    Matrix m;
    GetDocToClientMatrix(m);
    Point p;
    Matrix::TransformPoint(m, doc, p);
    return {p.x, p.y};
  }

  std::vector<QRect> draws;
};

// The page's objects rendered straight into an image of the client's
// size through the GDI renderer and the scan converter, as the view would
// at its current zoom and scroll: white page, nothing outside it.
inline QImage RenderPageDirectly(const CTabloView& view, bool antiAlias) {
  const QSize client = view.ClientRect().size();
  QImage image(client, QImage::Format_RGB32);
  image.fill(0xFF000000 | kWhitePixel);
  DibSection dib{image.bits(), image.width(), image.height(), static_cast<int32_t>(image.bytesPerLine()), 32,
                 nullptr, nullptr};
  PainterDeviceContext dc(image, &dib);
  const QRect page = QRect(-view.GetDeviceScrollPosition(), view.TotalSize()) & view.ClientRect();
  const RECT clip = ToDeviceRect(page);
  CGdiRenderer renderer(&dc, &clip);
  renderer.flagsA |= RenderFlagsA::FullDrawing;
  CScanConverter scan(clip, antiAlias, &dib);
  renderer.scanConverter = &scan;
  Matrix docToClient;
  view.GetDocToClientMatrix(docToClient);
  renderer.ConcatMatrix(docToClient);
  view.RootObject()->Draw(renderer);
  renderer.FlushRaster();
  return image;
}

class SavedDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    {
      CTabloDoc original;
      ASSERT_TRUE(original.OnNewDocument());
      original.SetBounds(kTwoInchPage);
      original.firstPage->root->InsertChild(ShapeWithStrokes({ClockwiseSquare(720, 720, 2160, 2160)}),
                                            InsertWhere::kFrontmost);
      ASSERT_TRUE(original.DoSave(path, true)) << original.LastError();
    }
    ASSERT_TRUE(drawing.OpenDocumentFile(path)) << drawing.LastError();
    view.resize(kViewSize);
    view.AttachDocument(drawing, nullptr);
    view.show();
    view.OnInitialUpdate();
  }
  void TearDown() override { view.DetachDocument(); }

  // Every pixel of the client area that lies on the page.
  void ExpectPageMatches(const QImage& expected, const std::string& what) {
    const QImage shown = view.Shown();
    const QRect page = QRect(-view.GetDeviceScrollPosition(), view.TotalSize()) & view.ClientRect();
    ASSERT_FALSE(page.isEmpty()) << what;
    int differing = 0;
    for (int y = page.top(); y <= page.bottom(); ++y) {
      for (int x = page.left(); x <= page.right(); ++x) {
        if ((shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << what;
  }

  static constexpr QSize kViewSize{300, 300};
  FakeApplication application;
  TestFolder folder{"penmoor-view-"};
  std::string path = folder.File("drawing.pmr");
  CTabloDoc drawing;
  RecordingTabloView view;
};

}  // namespace penmoor
