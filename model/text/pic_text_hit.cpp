// Hit testing a text and classifying it against a closed path, from the
// whole ink down to the characters' ink boxes.
#include "model/geometry/path.h"
#include "model/text/pic_text.h"
#include "model/text/placed_chars.h"

namespace penmoor {
namespace {

bool ContainsGrown(Rect r, int32_t grow, const Point& p) {
  if (Rect::IsEmpty(r)) return false;
  Rect::Inset(-grow, r);
  return Rect::ContainsPoint(r, p);
}

}  // namespace

bool CPicText::HitTest(ObjectHitQuery& query) const {
  if (query.hit != nullptr) return false;
  EnsureLayout();
  Matrix inverse;
  Matrix::Invert(matrix, inverse);
  Point p;
  Matrix::TransformPoint(inverse, query.point, p);
  const int32_t tolerance = Matrix::ScaleLength(inverse, query.tolerance);
  bool hit = false;
  if (query.flags != 0) {
    hit = ContainsGrown(box, tolerance, p);
  } else if (ContainsGrown(inkBounds, tolerance, p)) {
    for (const TextLine& line : lines) {
      if (!ContainsGrown(line.ink, tolerance, p)) continue;
      hit = ForEachPlacedChar(*this, line, [&](int32_t, int64_t pen, const TextChar& c) {
        return HasInk(c) && ContainsGrown(PlacedInk(line, pen, c), tolerance, p);
      });
      if (hit) break;
    }
  }
  if (hit) query.hit = const_cast<CPicText*>(this);
  return hit;
}

int16_t CPicText::ClassifyAgainst(const Path& region) const {
  EnsureLayout();
  const Classification whole = Path::ClassifyRect(region, inkBounds, &matrix);
  if (whole != kCrossing) return whole;
  bool inside = false;
  bool outside = false;
  auto note = [&](Classification c) {
    inside = inside || c == kInside;
    outside = outside || c == kOutside;
    return c == kCrossing || (inside && outside);
  };
  for (const TextLine& line : lines) {
    if (Rect::IsEmpty(line.ink)) continue;
    const Classification c = Path::ClassifyRect(region, line.ink, &matrix);
    if (c != kCrossing) {
      if (note(c)) return kCrossing;
      continue;
    }
    const bool mixed = ForEachPlacedChar(*this, line, [&](int32_t, int64_t pen, const TextChar& ch) {
      return HasInk(ch) && note(Path::ClassifyRect(region, PlacedInk(line, pen, ch), &matrix));
    });
    if (mixed) return kCrossing;
  }
  return inside ? kInside : kOutside;
}

}  // namespace penmoor
