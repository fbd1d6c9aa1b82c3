#include "editing/toolbox/text_tool_geometry.h"

#include <algorithm>

#include "editing/tools/snap_assistant.h"
#include "editing/view/tablo_view.h"
#include "model/text/pic_text.h"

namespace penmoor {

namespace {

// The band reaches this far (text twips) beyond the tolerance outside
// the box, and at most this far inside it, so a small box keeps an
// inside to click into.
constexpr int32_t kBandOutset = 5;
constexpr int32_t kBandInsetLimit = 20;

}  // namespace

CPicText* EditedTextOf(const CTabloView& view) { return dynamic_cast<CPicText*>(view.EditedText()); }

CPicText* TextBoxAt(CTabloView& view, Point p) {
  HitQuery q;
  q.point = p;
  q.flags = kHitFramesOnly;
  view.HitTest(q);
  return dynamic_cast<CPicText*>(q.object);
}

bool OnWidthHandle(const CTabloView& view, const CPicText& text, Point p) {
  Point handle;
  text.GetFrameHandlePoint(handle);
  const int64_t reach = int64_t{view.UnitsPerHundredth()} * CurrentSnapAssistant().tapLarge;
  const int64_t dx = int64_t{p.x} - handle.x;
  const int64_t dy = int64_t{p.y} - handle.y;
  return dx * dx + dy * dy < reach * reach;
}

bool OnBorderBand(const CTabloView& view, const CPicText& text, Point p) {
  text.EnsureLayout();
  Matrix inverse;
  Matrix::Invert(text.matrix, inverse);
  Point inText;
  Matrix::TransformPoint(inverse, p, inText);
  const int32_t d = Matrix::ScaleLength(inverse, view.UnitsPerHundredth() * CurrentSnapAssistant().tapMedium);
  Rect outer = text.box;
  Rect::Inset(-(d + kBandOutset), outer);
  Rect inner = text.box;
  Rect::Inset(std::min(d, kBandInsetLimit), inner);
  return Rect::ContainsPoint(outer, inText) && !Rect::ContainsPoint(inner, inText);
}

}  // namespace penmoor
