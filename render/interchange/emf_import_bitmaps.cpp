// Bitmap records as bitmap objects: the packed bitmap the record carries,
// cut to its source rectangle, placed on its destination rectangle.
#include <optional>

#include "model/objects/pic_bitmap.h"
#include "platform/metafile/emf_records.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {
namespace {

// The end of a span that starts at start; nothing past the int32 range.
std::optional<int32_t> SpanEnd(int32_t start, int32_t length) {
  const int64_t end = int64_t{start} + length;
  if (end != static_cast<int32_t>(end)) return std::nullopt;
  return static_cast<int32_t>(end);
}

}  // namespace

void AddBitmapRecord(EmfImportState& state, const EmfRecord& r) {
  std::optional<BitmapRecord> b = ReadBitmapRecord(r);
  // Palette-indexed colour tables need the palette the record played
  // against, which a file does not carry.
  if (!b || b->usage != DIB_RGB_COLORS || b->offBmi == 0) return;
  if (!r.Holds(b->offBmi, b->cbBmi) || !r.Holds(b->offBits, b->cbBits)) return;
  const std::optional<int32_t> sourceRight = SpanEnd(b->xSrc, b->cxSrc), sourceBottom = SpanEnd(b->ySrc, b->cySrc);
  const std::optional<int32_t> right = SpanEnd(b->xDest, b->cxDest), bottom = SpanEnd(b->yDest, b->cyDest);
  if (!sourceRight || !sourceBottom || !right || !bottom) return;
  state.UpdateMatrix();
  const Rect source{b->xSrc, *sourceRight, b->ySrc, *sourceBottom};
  DibImage image;
  if (!image.LoadFromDib(r.bytes.data() + b->offBmi, b->cbBmi, r.bytes.data() + b->offBits, b->cbBits, &source))
    return;
  // The placement: the bounds of the destination's corners in twips.
  Rect frame;
  Rect::SetEmpty(frame);
  for (Point corner :
       {Point{b->xDest, b->yDest}, Point{*right, b->yDest}, Point{b->xDest, *bottom}, Point{*right, *bottom}}) {
    if (!state.ToTwips(corner, corner)) return;
    Rect::IncludePoint(corner, frame);
  }
  PendingObject<CPicBitmap> bitmap(state.target);
  bitmap->image = std::move(image);
  bitmap->image.frame = frame;
  bitmap.Keep();
}

}  // namespace penmoor
