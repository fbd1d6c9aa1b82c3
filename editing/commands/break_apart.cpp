/*
 * Does the object-level work of Break Apart. Groups give their children to the parent, texts are
 * drawn through a renderer that collects glyph outlines in a new shape's map, and for embedded
 * objects only the size of the picture to draw is worked out here.
 */
#include "editing/commands/break_apart.h"

#include <limits>

#include "editing/commands/view_change.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "model/text/text_to_shape_renderer.h"
#include "render/renderer/render_flags.h"

namespace penmoor {

namespace {

// Hundredths of a millimetre per twip, 2540 / 1440, in 16.16.
constexpr int64_t kHimetricPerTwip = 115598;

std::optional<int32_t> HimetricLength(int32_t twips) {
  // The product needs 64 bits, and the shift rounds down: 1440 twips give 2539.
  const int64_t length = (int64_t{twips} * kHimetricPerTwip) >> 16;
  if (length > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(length);
}

}  // namespace

void BreakApartGroup(CPicObj& parent, CPicShape& group) {
  // Takes the frontmost child each time and puts it directly in front of group, thus behind those
  // moved before it. Children A, B, C from the front end up as A, B, C, group.
  while (CPicObj* child = group.frontmost) {
    child->Unlink();
    parent.InsertChild(child, InsertWhere::kInFrontOf, &group);
    child->SetSelected(true);
  }
  group.SetFloating(true);
  group.SetSelected(true);
}

bool BreakApartText(CPicText& text) {
  auto* shape = new CPicShape();
  text.parent->InsertChild(shape, InsertWhere::kInFrontOf, &text);
  shape->SetFloating(true);
  shape->SetSelected(true);
  CTextToShapeRenderer renderer(shape->map);
  renderer.flagsA = RenderFlagsA::FullDrawing;
  text.Draw(renderer);
  // Deleted last, since the text marks the place for the shape and is the source of the drawing. A
  // false result undoes nothing.
  text.Delete();
  return !renderer.failed;
}

std::optional<PictureFrame> BreakApartPictureFrame(const Rect& bounds) {
  if (Rect::IsEmpty(bounds)) return std::nullopt;
  PictureFrame frame{bounds, 0, 0};
  // A negative inset grows the rectangle, so a width of 1000 becomes 1040.
  Rect::Inset(-kBreakApartMargin, frame.grown);
  // Widths in 64 bits: a bounds of more than 2^31 twips across would
  // wrap before the scaling.
  const int64_t width = int64_t{frame.grown.xmax} - frame.grown.xmin;
  const int64_t height = int64_t{frame.grown.ymax} - frame.grown.ymin;
  // Checked before the casts below, which would cut off a larger value.
  if (width > std::numeric_limits<int32_t>::max() || height > std::numeric_limits<int32_t>::max()) return std::nullopt;
  const std::optional<int32_t> w = HimetricLength(static_cast<int32_t>(width));
  const std::optional<int32_t> h = HimetricLength(static_cast<int32_t>(height));
  if (!w || !h) return std::nullopt;
  frame.width = *w;
  frame.height = *h;
  return frame;
}

}  // namespace penmoor
