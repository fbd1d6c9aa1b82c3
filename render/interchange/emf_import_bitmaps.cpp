// Bitmap records as bitmap objects: the packed bitmap the record carries,
// cut to its source rectangle, placed on its destination rectangle.
#include "model/objects/pic_bitmap.h"
#include "platform/metafile/emf_records.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {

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
  // The placement: the bounds of the destination's corners in twips.
  const int64_t right = int64_t{b->xDest} + b->cxDest, bottom = int64_t{b->yDest} + b->cyDest;
  if (right != int32_t(right) || bottom != int32_t(bottom)) return;
  Rect frame;
  Rect::SetEmpty(frame);
  for (Point corner : {Point{b->xDest, b->yDest}, Point{int32_t(right), b->yDest}, Point{b->xDest, int32_t(bottom)},
                       Point{int32_t(right), int32_t(bottom)}}) {
    if (!state.ToTwips(corner, corner)) return;
    Rect::IncludePoint(corner, frame);
  }
  PendingObject<CPicBitmap> bitmap(state.target);
  bitmap->image = std::move(image);
  bitmap->image.frame = frame;
  bitmap.Keep();
}

}  // namespace penmoor
