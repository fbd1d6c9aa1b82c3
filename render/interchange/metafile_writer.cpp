/*
 * Draws a group into a recording device context and returns what was recorded as an enhanced or a
 * Windows metafile. Each way sets the context's mapping, builds a matrix from twips to logical
 * units and passes it to DrawIntoMetafile, after which Finish yields the bytes. The enhanced form
 * counts in 0.01 mm against a reference device; the Windows form counts in twips over a divisor,
 * so that its sides fit 16 bits. The Write functions only add putting the finished bytes on disk.
 */
#include "render/interchange/metafile_writer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cmath>

#include "model/geometry/fixed.h"
#include "model/objects/pic_obj.h"
#include "platform/metafile/emf_format.h"
#include "platform/metafile/wmf_format.h"
#include "render/interchange/write_beside.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerInch = 1440;
constexpr Rect kEmptyDrawingBounds{0, kTwipsPerInch, 0, kTwipsPerInch};
constexpr int32_t kEnhancedMarginTwips = 20;
constexpr int32_t kHimetricPerTwip16 = 115598;  // 0.01 mm per twip, 16.16
constexpr int32_t kMaxPlaceableUnits = 32767;

// The smallest divisor of 1440 that brings both sides within 16 bits; 0
// when none does.
int32_t PlaceableDivisor(int64_t width, int64_t height) {
  for (int32_t k = 1; k <= kTwipsPerInch; ++k) {
    if (kTwipsPerInch % k != 0) continue;
    // Rounded up just as WindowsMetaFileRecords rounds, so that the sides computed there fit
    // int16_t. A width of 40000 fails at k = 1 and gives 20000 at k = 2.
    if ((width + k - 1) / k <= kMaxPlaceableUnits && (height + k - 1) / k <= kMaxPlaceableUnits) return k;
  }
  return 0;
}

}  // namespace

// The mapping of dc must be set before this call, and Finish called only after it, when
// FlushRaster has run.
void DrawIntoMetafile(const CPicObj& group, RecordingDeviceContext& dc, const Matrix& toLogical, const Rect& clip,
                     bool devicePaths) {
  CGdiRenderer renderer(&dc, nullptr);
  renderer.usePaletteColors = 0;
  renderer.flagsA |= RenderFlagsA::FullDrawing | RenderFlagsA::MetafileOutput;
  if (devicePaths) {
    renderer.flagsB |= RenderFlagsB::GdiPaths;
  } else {
    renderer.flagsB &= static_cast<uint8_t>(~RenderFlagsB::GdiPaths);
  }
  renderer.ConcatMatrix(toLogical);
  renderer.SetClipRect(clip);
  group.Draw(renderer);
  renderer.FlushRaster();
}

Rect DrawingBounds(const CPicObj& group) {
  Rect bounds;
  // The rectangle starts out empty, so one that is still empty after GetBounds means there is
  // nothing to draw.
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, false);
  return Rect::IsEmpty(bounds) ? kEmptyDrawingBounds : bounds;
}

ReferenceDevice ScreenReferenceDevice() {
  ReferenceDevice device;
  // The cast gives null when there is no application object or it is not a GUI one, and the screen
  // is then not asked for.
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
  if (screen == nullptr) return device;
  // size() is in device-independent pixels: 1280 x 720 at a ratio of 1.5 is 1920 x 1080 real ones.
  const QSize pixels = screen->size() * screen->devicePixelRatio();
  const QSizeF millimetres = screen->physicalSize();
  // The millimetres become window extents in EnhMetaFileOfRect, so a screen without a usable size
  // leaves all the defaults in place.
  if (pixels.isEmpty() || millimetres.width() < 1 || millimetres.height() < 1) return device;
  device.horzRes = pixels.width();
  device.vertRes = pixels.height();
  device.horzSize = static_cast<int32_t>(std::lround(millimetres.width()));
  device.vertSize = static_cast<int32_t>(std::lround(millimetres.height()));
  device.logPixelsX = static_cast<int32_t>(std::lround(screen->logicalDotsPerInchX()));
  device.logPixelsY = static_cast<int32_t>(std::lround(screen->logicalDotsPerInchY()));
  return device;
}

std::string EnhMetaFileDescription(const std::string& application, const std::string& title) {
  std::string description = application;
  description.push_back('\0');
  description += title;
  description.push_back('\0');
  description.push_back('\0');
  return description;
}

std::vector<uint8_t> EnhMetaFileBytes(const CPicObj& group, const std::string& description,
                                      const ReferenceDevice& reference) {
  Rect bounds = DrawingBounds(group);
  // The inset is negative, so the bounds grow by the margin and the frame grows with them.
  Rect::Inset(-kEnhancedMarginTwips, bounds);
  return EnhMetaFileOfRect(group, bounds, description, reference);
}

std::vector<uint8_t> EnhMetaFileOfRect(const CPicObj& group, const Rect& bounds, const std::string& description,
                                       const ReferenceDevice& reference) {
  const RECT frame{0, 0, FixMul(kHimetricPerTwip16, bounds.xmax - bounds.xmin, 16),
                   FixMul(kHimetricPerTwip16, bounds.ymax - bounds.ymin, 16)};
  RecordingDeviceContext dc(MetafileKind::kEnhanced, reference);
  // One logical unit is 0.01 mm, exactly as the reference device has it.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  // A reference device 320 mm and 1920 pixels wide maps 32000 units onto 1920 pixels.
  dc.SetWindowExt(reference.horzSize * 100, reference.vertSize * 100);
  dc.SetViewportOrigin(0, 0);
  dc.SetViewportExt(reference.horzRes, reference.vertRes);
  Matrix toFrame;
  Matrix::RectToRect(bounds, Rect{0, frame.right, 0, frame.bottom}, toFrame);
  DrawIntoMetafile(group, dc, toFrame, bounds, true);
  // The length is passed along because the description holds NULs, at which a C string would end.
  return dc.Finish(frame, QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())).toStdU16String());
}

bool WriteEnhMetaFile(const std::string& path, const CPicObj& group, const std::string& description) {
  return WriteFileBeside(path, EnhMetaFileBytes(group, description, ScreenReferenceDevice()));
}

WindowsMetaFile WindowsMetaFileRecords(const CPicObj& group) {
  const Rect bounds = DrawingBounds(group);
  const int64_t width = int64_t{bounds.xmax} - bounds.xmin;
  const int64_t height = int64_t{bounds.ymax} - bounds.ymin;
  WindowsMetaFile file;
  file.divisor = PlaceableDivisor(width, height);
  if (file.divisor == 0) return file;
  const int32_t divisor = file.divisor;
  const auto units = [divisor](int64_t twips) { return static_cast<int16_t>((twips + divisor - 1) / divisor); };
  file.width = units(width);
  file.height = units(height);
  RecordingDeviceContext dc(MetafileKind::kWindows, ScreenReferenceDevice());
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(file.width, file.height);
  Matrix toOrigin, toUnits, toLogical;
  Matrix::SetTranslation(-bounds.xmin, -bounds.ymin, toOrigin);
  Matrix::SetScale(FixDiv(1, divisor, 16), FixDiv(1, divisor, 16), toUnits);
  // The translation is in twips and so comes before the scale: with xmin 100 and divisor 2, x =
  // 300 becomes (300 - 100) / 2 = 100.
  Matrix::Concat(toOrigin, toUnits, toLogical);
  DrawIntoMetafile(group, dc, toLogical, bounds, false);
  file.records = dc.Finish(RECT{0, 0, file.width, file.height}, {});
  return file;
}

std::vector<uint8_t> PlaceableMetaFileBytes(const CPicObj& group) {
  const WindowsMetaFile records = WindowsMetaFileRecords(group);
  // Tested before the division below, as divisor is 0 when none fits.
  if (records.records.empty()) return {};
  PlaceableHeader header;
  header.right = records.width;
  header.bottom = records.height;
  // Whole, since the divisor divides 1440: 2 gives 720.
  header.unitsPerInch = static_cast<uint16_t>(kTwipsPerInch / records.divisor);
  std::vector<uint8_t> file;
  PutPlaceableHeader(file, header);
  file.insert(file.end(), records.records.begin(), records.records.end());
  return file;
}

bool WritePlaceableMetaFile(const std::string& path, const CPicObj& group) {
  const std::vector<uint8_t> file = PlaceableMetaFileBytes(group);
  // Without bytes nothing is written and an older file stays.
  return !file.empty() && WriteFileBeside(path, file);
}

}  // namespace penmoor
