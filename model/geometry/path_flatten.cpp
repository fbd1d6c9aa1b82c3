// Path::Flatten: the path as a polyline, each curve halved until it is
// flat enough (and short enough, when a segment length is asked for).
#include "model/geometry/path.h"
#include "model/geometry/point_buffer.h"

namespace penmoor {

namespace {

// 2^7 = 128 segments per curve at most: finer than any screen needs.
constexpr int kFlattenMaxDepth = 7;

struct Flattener {
  int32_t maxDeviation;
  int32_t maxSegmentLength;  // 0 = no limit
  PointBuffer& out;

  bool NeedsSplit(const Curve& c) const {
    if (Curve::Flatness(c) > maxDeviation) return true;
    return maxSegmentLength != 0 && Point::Distance(c.start, c.end) >= maxSegmentLength;
  }

  // Appends the points after c.start; 0 or the first append error.
  int Flatten(const Curve& c, int depth) {
    if (c.isLine || depth >= kFlattenMaxDepth || !NeedsSplit(c)) {
      return PointBuffer::Append(out, c.end);
    }
    Curve first, second;
    Curve::SplitHalf(c, first, second);
    if (Flatten(first, depth + 1) != 0) return -1;
    return Flatten(second, depth + 1);
  }
};

}  // namespace

int Path::Flatten(const Path& path, int32_t maxDeviation, int32_t maxSegmentLength,
                  const Rect* clip, PointBuffer& out) {
  // Free what the caller left in out, so a reused buffer does not leak.
  PointBuffer::Clear(out);
  if (path.count == 0) return 0;
  if (PointBuffer::Append(out, {path.entries[0].x, path.entries[0].y}) != 0) return -1;

  Flattener flattener{maxDeviation, maxSegmentLength, out};
  PathCurveIterator it;
  BeginCurves(path, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    Rect hull;
    Curve::HullBounds(c, hull);
    bool visible = !clip || Rect::Overlaps(hull, *clip);
    int result = visible ? flattener.Flatten(c, 0) : PointBuffer::Append(out, c.end);
    if (result != 0) return -1;
  }
  return 0;
}

}  // namespace penmoor
