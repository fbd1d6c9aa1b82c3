// Bitmap records as bitmap objects: the packed bitmap the record carries,
// cut to its source rectangle, placed on its destination rectangle.
#include "model/objects/pic_bitmap.h"
#include "platform/metafile/emf_records.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {

namespace {

struct BitmapRecord {
  int32_t xDest, yDest, cxDest, cyDest;
  int32_t xSrc, ySrc, cxSrc, cySrc;
  uint32_t usage;
  uint32_t offBmi, cbBmi, offBits, cbBits;
};

// Field offsets of the records (rclBounds first, at 8).
std::optional<BitmapRecord> ReadBitmapRecord(const EmfRecord& r) {
  auto i32 = [&](size_t at) { return GetI32(r.bytes, at); };
  auto u32 = [&](size_t at) { return GetU32(r.bytes, at); };
  BitmapRecord b{};
  switch (r.type) {
    case EMR_BITBLT:
    case EMR_STRETCHBLT: {
      const bool stretch = r.type == EMR_STRETCHBLT;
      if (r.Size() < (stretch ? 108u : 100u)) return std::nullopt;
      b = {i32(24), i32(28), i32(32), i32(36), i32(44), i32(48), i32(32), i32(36),
           u32(80), u32(84), u32(88), u32(92), u32(96)};
      if (stretch) {
        b.cxSrc = i32(100);
        b.cySrc = i32(104);
      }
      return b;
    }
    case EMR_SETDIBITSTODEVICE:
      if (r.Size() < 76) return std::nullopt;
      // Only the whole image in one band can be rebuilt.
      if (u32(68) != 0 || u32(72) != u32(44)) return std::nullopt;
      return BitmapRecord{i32(24), i32(28), i32(40), i32(44), i32(32), i32(36), i32(40), i32(44),
                          u32(64), u32(48), u32(52), u32(56), u32(60)};
    case EMR_STRETCHDIBITS:
      if (r.Size() < 80) return std::nullopt;
      return BitmapRecord{i32(24), i32(28), i32(72), i32(76), i32(32), i32(36), i32(40), i32(44),
                          u32(64), u32(48), u32(52), u32(56), u32(60)};
    default: return std::nullopt;
  }
}

}  // namespace

void AddBitmapRecord(EmfImportState& state, const EmfRecord& r) {
  std::optional<BitmapRecord> b = ReadBitmapRecord(r);
  // Palette-indexed colour tables need the palette the record played
  // against, which a file does not carry.
  if (!b || b->usage != DIB_RGB_COLORS || b->offBmi == 0) return;
  if (!r.Holds(b->offBmi, b->cbBmi) || !r.Holds(b->offBits, b->cbBits)) return;
  state.UpdateMatrix();
  const Rect source{b->xSrc, b->xSrc + b->cxSrc, b->ySrc, b->ySrc + b->cySrc};
  DibImage image;
  if (!image.LoadFromDib(r.bytes.data() + b->offBmi, b->cbBmi, r.bytes.data() + b->offBits, b->cbBits, &source))
    return;
  Rect dest;
  Rect::FromCoords(b->xDest, b->yDest, b->xDest + b->cxDest, b->yDest + b->cyDest, dest);
  PendingObject<CPicBitmap> bitmap(state.target);
  bitmap->image = std::move(image);
  Matrix::TransformRect(state.current, dest, bitmap->image.frame);
  bitmap.Keep();
}

}  // namespace penmoor
