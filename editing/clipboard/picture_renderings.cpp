/*
 * Fills a data object with the drawing's own bytes and with pictures made from them.
 * AddPictureFormats reads the bytes back into a separate group, and the descriptor, both metafiles
 * and the PNG are drawn from that group, so the page's objects are not touched. A rendering that
 * yields no bytes is left out and the others are still offered.
 */
#include "editing/clipboard/picture_renderings.h"

#include <memory>

#include "editing/clipboard/clipboard_formats.h"
#include "editing/clipboard/object_descriptor.h"
#include "editing/clipboard/picture_data.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "platform/clipboard/picture_codec.h"
#include "render/interchange/bitmap_export.h"
#include "render/interchange/metafile_writer.h"

namespace penmoor {
namespace {

constexpr char kApplicationName[] = "Penmoor";

void SetBoth(DataObject& data, const char* first, const char* second, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return;
  data.Set(first, bytes);
  data.Set(second, bytes);
}

std::vector<uint8_t> PngOf(const CPicObj& group) {
  const BitmapExportChoices choices{kExportColor32, std::to_string(kOfferedPngDpi), 2};
  ExportImage image;
  if (RenderBitmapExport(group, choices, Point{kOfferedPngDpi, kOfferedPngDpi}, image) != ExportResult::kWritten) {
    return {};
  }
  return EncodePng(image.width, image.height, image.stride, image.pixels.data(), kOfferedPngDpi);
}

// With bounds from (100, 200) to (500, 400) and a grab at (150, 260), the size is 400 by 200 and
// the offset (50, 60); without a grab the offset is (200, 100). Empty bounds give no descriptor.
void AddDescriptor(const CPicObj& group, const Point* grab, DataObject& data) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, true);
  if (Rect::IsEmpty(bounds)) return;
  const Point size{bounds.xmax - bounds.xmin, bounds.ymax - bounds.ymin};
  const Point offset = grab != nullptr ? Point{grab->x - bounds.xmin, grab->y - bounds.ymin}
                                       : Point{size.x / 2, size.y / 2};
  data.Set(kDescriptorFormat, WriteObjectDescriptor(size, offset));
}

}  // namespace

void AddPictureFormats(const std::vector<uint8_t>& picture, CTabloDoc* doc, CDocumentPage* page, const Point* grab,
                       DataObject& data) {
  // Set before the snapshot is tried, so the drawing's own format is offered even when the bytes
  // cannot be read back and the function returns early.
  data.Set(kPictureFormat, picture);
  const std::unique_ptr<CPicShape> group = ReadPictureSnapshot(picture, doc, page);
  if (group == nullptr) return;
  AddDescriptor(*group, grab, data);
  const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
  SetBoth(data, kEmfFormat, kOfficeEmfFormat,
          EnhMetaFileBytes(*group, EnhMetaFileDescription(kApplicationName, title), ScreenReferenceDevice()));
  SetBoth(data, kWmfFormat, kOfficeWmfFormat, PlaceableMetaFileBytes(*group));
  const std::vector<uint8_t> png = PngOf(*group);
  if (!png.empty()) data.Set(kPngFormat, png);
}

}  // namespace penmoor
