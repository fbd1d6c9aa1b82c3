// The view's zoom commands: 100 %, Show All, zoom in and out. Each
// changes only how the page is shown, never the page.
#include "editing/view/tablo_view.h"
#include "editing/view/view_command_ids.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "model/objects/pic_shape.h"

namespace penmoor {
namespace {

// Show All leaves this many pixels round what is drawn.
constexpr int32_t kShowAllMarginPixels = 10;

Point CentreOf(const Rect& r) {
  Point centre;
  Rect::HandlePoint(r, kCentreHandle, centre);
  return centre;
}

}  // namespace

void CTabloView::SetRelativeZoom(int32_t factor) {
  const int32_t target = FixMul(GetUnitZoom(), factor, kFixedFracBits);
  Rect around;
  Rect::SetEmpty(around);
  if (target > viewMatrix_.a) GetSelectionBounds(around);
  if (Rect::IsEmpty(around)) GetVisibleDocRect(around);
  const Point centre = CentreOf(around);
  SetZoom(target, Rect::IsEmpty(around) ? nullptr : &centre, 0);
}

void CTabloView::ZoomBy(bool in) {
  const int32_t scale = viewMatrix_.a;
  Rect visible;
  GetVisibleDocRect(visible);
  const Point centre = CentreOf(visible);
  // SetZoom keeps the scale from going below its minimum.
  SetZoom(in ? scale * 2 : scale / 2, Rect::IsEmpty(visible) ? nullptr : &centre, 0);
}

void CTabloView::ShowAll() {
  const CTabloDoc* doc = TabloDoc();
  const CPicShape* group = EditedShape();
  if (doc == nullptr || group == nullptr) return;
  Rect all;
  Rect::SetEmpty(all);
  group->GetBounds(all, false);
  if (Rect::IsEmpty(all)) {
    all = doc->bounds;
  } else {
    Rect::Inset(-kShowAllMarginPixels * unitsPerPixel_, all);
  }
  ZoomToRect(all, true);
}

void CTabloView::AddZoomHandlers() {
  CommandMap& map = MessageMap();
  map.On(kCmdZoom100, [this] { SetRelativeZoom(kFixedOne); });
  map.On(kCmdShowPage, [this] { ShowWholePage(); });
  map.On(kCmdShowAll, [this] { ShowAll(); });
  map.On(kCmdZoomIn, [this] { ZoomBy(true); });
  map.On(kCmdZoomOut, [this] { ZoomBy(false); });
}

}  // namespace penmoor
