// Playing a metafile on a device context: filled and stroked records, a
// path bracket, an opaque text box and a bitmap land where the frame
// mapped onto the output rectangle puts them, in their colours.
#include "platform/metafile/device_context_playback.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/painter_device_context.h"
#include "platform/metafile/metafile_builder.h"

namespace penmoor {
namespace {

constexpr int32_t kNullPen = int32_t(kStockObjectFlag | NULL_PEN);

QImage Played(const std::vector<uint8_t>& bytes) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(bytes);
  EXPECT_TRUE(file);
  if (file) {
    PainterDeviceContext dc(image, nullptr);
    // The 20 x 10 mm frame onto 200 x 100 pixels: a pixel is 0.1 mm.
    PlayEnhMetaFile(*file, dc, {0, 0, 200, 100});
  }
  return image;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(DeviceContextPlayback, DrawsRecordsWhereTheFramePutsThem) {
  // Record units are 0.01 mm: 10 to a pixel of the output.
  const std::vector<Point> band{{100, 100}, {900, 100}, {900, 400}, {100, 400}};
  const std::vector<Point> line{{1000, 900}, {1900, 900}};
  const std::vector<uint8_t> dib = SolidDib(2, 2, 0x00FF00);
  EmfBuilder b({0, 0, 2000, 1000});
  b.CreateBrush(1, BS_SOLID, 0x0000FF).CreatePen(2, PS_SOLID, 60, 0xFF0000);
  b.Record(EMR_SELECTOBJECT, {kNullPen}).Record(EMR_SELECTOBJECT, {1});
  b.Poly(EMR_POLYGON16, band);
  b.Record(EMR_SELECTOBJECT, {2}).Poly(EMR_POLYLINE, line);
  b.Record(EMR_SELECTOBJECT, {kNullPen});
  b.Record(EMR_BEGINPATH).Record(EMR_ELLIPSE, {1100, 100, 1900, 500}).Record(EMR_ENDPATH).Record(EMR_FILLPATH);
  b.Record(EMR_SETBKCOLOR, {0x00FFFF}).TextOut({100, 600}, u"", ETO_OPAQUE, {100, 600, 500, 800});
  b.StretchDib({600, 600, 800, 800}, {0, 0, 2, 2}, dib, kDibHeaderBytes);
  const QImage image = Played(b.Finish());
  EXPECT_EQ(At(image, 50, 25), 0xFF0000u) << "the polygon, red (COLORREF 0x0000FF)";
  EXPECT_EQ(At(image, 5, 5), 0xFFFFFFu) << "outside the polygon";
  EXPECT_EQ(At(image, 150, 90), 0x0000FFu) << "the wide polyline, blue";
  EXPECT_EQ(At(image, 150, 87), 0x0000FFu) << "three pixels off its middle, within its width";
  EXPECT_EQ(At(image, 150, 30), 0xFF0000u) << "the filled path";
  EXPECT_EQ(At(image, 112, 12), 0xFFFFFFu) << "outside the ellipse, inside its box";
  EXPECT_EQ(At(image, 30, 70), 0xFFFF00u) << "the opaque box in the background colour";
  EXPECT_EQ(At(image, 70, 70), 0x00FF00u) << "the bitmap";
}

}  // namespace
}  // namespace penmoor
