// Images for the metafile records: any scan image format becomes a
// 24-bit bottom-up DIB, which every reader of both formats knows.
#include <algorithm>

#include "platform/metafile/little_endian.h"
#include "platform/metafile/recording_device_context_records.h"

namespace penmoor {

PackedDib PackDib(const ScanImage& image, const RECT& source) {
  const int32_t left = std::clamp(source.left, 0, image.width);
  const int32_t right = std::clamp(source.right, left, image.width);
  const int32_t top = std::clamp(source.top, 0, image.height);
  const int32_t bottom = std::clamp(source.bottom, top, image.height);
  PackedDib dib;
  dib.width = right - left;
  dib.height = bottom - top;
  if (dib.width == 0 || dib.height == 0 || image.bits == nullptr) return dib;
  const int64_t stride = (int64_t{dib.width} * 3 + 3) / 4 * 4;
  PutU32(dib.info, 40);
  PutI32(dib.info, dib.width);
  PutI32(dib.info, dib.height);  // positive: rows bottom-up
  PutU16(dib.info, 1);
  PutU16(dib.info, 24);
  PutU32(dib.info, 0);  // BI_RGB
  PutU32(dib.info, static_cast<uint32_t>(stride * dib.height));
  for (int i = 0; i < 4; ++i) PutU32(dib.info, 0);  // resolution and colour counts
  dib.bits.assign(static_cast<size_t>(stride * dib.height), 0);
  for (int32_t row = 0; row < dib.height; ++row) {
    uint8_t* out = dib.bits.data() + (dib.height - 1 - row) * stride;
    for (int32_t x = 0; x < dib.width; ++x) {
      PixelSample pixel;
      ScanImage::GetPixel(image, left + x, top + row, pixel);
      out[3 * x] = static_cast<uint8_t>(pixel.blue);
      out[3 * x + 1] = static_cast<uint8_t>(pixel.green);
      out[3 * x + 2] = static_cast<uint8_t>(pixel.red);
    }
  }
  return dib;
}

}  // namespace penmoor
