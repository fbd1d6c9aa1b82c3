/*
 * Tests a framed object against a lasso region and strokes its frame as a plain outline. Both work
 * from the object's frame rectangle, the first under a matrix and the second in the space the
 * renderer already has.
 */
#include "model/objects/framed_object.h"

#include "model/objects/pic_obj.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

constexpr uint32_t kFrameColour = 0xFF000000;
constexpr uint32_t kDimmedFrameColour = 0xFF808080;

}  // namespace

int16_t ClassifyFrame(const CPicObj& object, const Path& region, const Rect& frame, const Matrix& m) {
  Rect regionBounds;
  Path::GetBounds(region, regionBounds);
  Rect own;
  // GetBounds adds to the rectangle it is given, so it has to start empty.
  Rect::SetEmpty(own);
  object.GetBounds(own, true);
  // The cheap bounds test settles distant and empty objects before the region itself is examined.
  if (Rect::IsEmpty(own) || !Rect::Overlaps(regionBounds, own)) return kOutside;
  return Path::ClassifyRect(region, frame, &m);
}

void DrawFrameOutline(CRenderer& r, const Rect& frame) {
  Path outline;
  if (MakeRectPath(outline, frame) != 0) return;
  LineStyle line{};
  line.kind = kLineSolid;
  line.width = 1;
  line.colour = (r.flagsA & RenderFlagsA::Dimmed) != 0 ? kDimmedFrameColour : kFrameColour;
  r.DrawStyledPath(outline, &line, nullptr);
}

}  // namespace penmoor
