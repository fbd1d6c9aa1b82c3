/*
 * Draws an icon above a file name and packs the result as a DIB presentation. PackagePicture
 * paints a 128 by 56 pixel image, with TypeIcon choosing the icon from the name's extension and
 * DrawSheet standing in when there is none; DibOf then writes the pixels out. The name alone
 * decides the picture, as the file is not opened.
 */
#include "platform/embedding/package_picture.h"

#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>

#include "platform/metafile/little_endian.h"

namespace penmoor {
namespace {

constexpr int kIconSize = 32;
constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 56;
constexpr int kPixelsPerInch = 96;
constexpr int32_t kHimetricPerInch = 2540;
// 96 / 0.0254 is about 3779.5, rounded up.
constexpr int32_t kPixelsPerMetre = 3780;  // 96 an inch

QIcon TypeIcon(const QString& name) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  QIcon icon = QIcon::fromTheme(type.iconName());
  if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  return icon;
}

void DrawSheet(QPainter& painter, const QRect& where) {
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  // The icon square at (48, 2) gives a rectangle at x 52, 23 wide and 31 high; the pen adds a
  // pixel each way, so the outline covers 24 by 32.
  painter.drawRect(where.adjusted(4, 0, -5, -1));
}

// A bottom-up 32-bit DIB: BITMAPINFOHEADER and the rows.
std::vector<uint8_t> DibOf(const QImage& image) {
  std::vector<uint8_t> dib;
  for (uint32_t v : {40u, static_cast<uint32_t>(image.width()), static_cast<uint32_t>(image.height())}) PutU32(dib, v);
  PutU16(dib, 1);
  PutU16(dib, 32);
  for (uint32_t v : {0u, static_cast<uint32_t>(image.sizeInBytes()), static_cast<uint32_t>(kPixelsPerMetre),
                     static_cast<uint32_t>(kPixelsPerMetre), 0u, 0u}) {
    PutU32(dib, v);
  }
  // The height in the header is positive, which means bottom-up rows, so the last image row goes
  // first.
  for (int y = image.height() - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    // Format_RGB32 holds 0xFF in the top byte, which is cleared here. Rows of 32-bit pixels need
    // no padding.
    for (int x = 0; x < image.width(); ++x) PutU32(dib, row[x] & 0x00FFFFFF);
  }
  return dib;
}

}  // namespace

Presentation PackagePicture(const std::string& fileName) {
  const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives in its own block so that painting has ended before DibOf reads the image.
    QPainter painter(&image);
    const QRect iconRect((kPictureWidth - kIconSize) / 2, 2, kIconSize, kIconSize);
    const QIcon icon = TypeIcon(name);
    if (icon.isNull()) {
      DrawSheet(painter, iconRect);
    } else {
      icon.paint(&painter, iconRect);
    }
    painter.setPen(Qt::black);
    const QRect textRect(0, kIconSize + 4, kPictureWidth, kPictureHeight - kIconSize - 4);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(name, Qt::ElideMiddle, kPictureWidth - 4));
  }
  Presentation presentation;
  presentation.format = kPresentationDib;
  // Multiplying before dividing keeps the precision: 128 * 2540 / 96 gives 3386, and the height 56
  // gives 1481, both rounded down.
  presentation.width = kPictureWidth * kHimetricPerInch / kPixelsPerInch;
  presentation.height = kPictureHeight * kHimetricPerInch / kPixelsPerInch;
  presentation.data = DibOf(image);
  return presentation;
}

}  // namespace penmoor
