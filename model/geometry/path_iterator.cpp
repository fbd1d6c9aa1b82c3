// PathCurveIterator: reads the compact entries of a path back as curves.
#include "model/geometry/path.h"

namespace penmoor {

void Path::BeginCurves(const Path& path, PathCurveIterator& it) {
  it.path = &path;
  it.current = path.count > 0 ? Point{path.entries[0].x, path.entries[0].y} : Point{0, 0};
  it.nextIndex = 0;
  it.curvesProduced = 0;
}

// With e0, e1 the entries at the next index and e2 the one after: an
// on-curve e1 after an on-curve e0 is a straight segment; a control e1
// starts a curve that ends at e2, or at the implied point when e2 is a
// control too; an on-curve e1 after a control e0 ended the curve before.
bool PathCurveIterator::Next(PathCurveIterator& it, Curve& out) {
  const Path& path = *it.path;
  for (;;) {
    int i = it.nextIndex;
    if (path.count - i < 2) return false;
    const PathEntry& e0 = path.entries[i];
    const PathEntry& e1 = path.entries[i + 1];
    const PathEntry* e2 = i + 2 < path.count ? &path.entries[i + 2] : nullptr;
    ++it.nextIndex;

    const Point p1{e1.x, e1.y};
    if (!e1.isControl) {
      if (e0.isControl) continue;
      Curve::SetLine(it.current, p1, out);
    } else if (!e2) {
      return false;  // a dangling control ends the path
    } else if (!e2->isControl) {
      Curve::Set(it.current, p1, {e2->x, e2->y}, out);
    } else {
      Point implied;
      Point::Lerp(p1, {e2->x, e2->y}, 2 * static_cast<int32_t>(e1.splitRatio), implied);
      Curve::Set(it.current, p1, implied, out);
    }
    break;
  }
  it.current = out.end;
  ++it.curvesProduced;
  return true;
}

}  // namespace penmoor
