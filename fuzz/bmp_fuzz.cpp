// libFuzzer target for the bitmap reader: the first byte picks a packed
// DIB (even, as the clipboard and metafiles hand them over) or a whole
// BMP file (odd). Whatever loads must be a consistent image that the
// samplers read within its pixels and whose stored record reads back to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "render/interchange/bitmap_import.h"
#include "tests/support/memory_archive.h"

namespace penmoor {
namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "bmp fuzz: %s\n", what);
  std::abort();
}

std::vector<uint8_t> Stored(DibImage& image) {
  MemoryArchive out;
  image.Serialize(out, true);
  return out.Bytes();
}

void CheckImage(DibImage& image) {
  Require(image.bits != nullptr, "a loaded image without pixels");
  Require(image.width >= 1 && image.width <= kMaxImageSide, "width out of range");
  Require(image.height >= 1 && image.height <= kMaxImageSide, "height out of range");
  Require(image.stride == RowStrideOfFormat(image.format, image.width), "stride does not fit the width");
  if (image.format <= kImage8Bit) {
    Require(image.colorTable.size() == std::size_t{1} << BitsPerPixelOfFormat(image.format), "short palette");
    Require(image.colorCount <= static_cast<int32_t>(image.colorTable.size()), "colour count past the palette");
  }
  PixelSample p;
  for (int32_t y : {0, image.height - 1})
    for (int32_t x : {0, image.width - 1}) {
      image.GetPixel(x, y, p);
      image.SampleBilinear(x << 16, y << 16, p);
    }
  const std::vector<uint8_t> bytes = Stored(image);
  MemoryArchive in(bytes);
  DibImage back;
  back.Serialize(in, false);
  Require(Stored(back) == bytes, "a stored image read back to another record");
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    DibImage image;
    if (image.LoadFromDib(data + 1, size - 1, nullptr, 0)) CheckImage(image);
    return 0;
  }
  CPicShape root;
  if (ImportBitmapBytes(std::vector<uint8_t>(data + 1, data + size), &root)) {
    auto* bitmap = dynamic_cast<CPicBitmap*>(root.frontmost);
    Require(bitmap != nullptr, "an import that added no bitmap");
    CheckImage(bitmap->image);
  } else {
    Require(root.frontmost == nullptr, "a refused import added an object");
  }
  return 0;
}
