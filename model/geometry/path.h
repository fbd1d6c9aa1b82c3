// Path: a growable outline of quadratic curves in compact form (on-curve
// points and control points). Two consecutive control entries imply an
// on-curve point between them: w = 2 * splitRatio of the first (16.16),
// the point Point::Lerp(first, second, w); the default 0x4000 gives the
// midpoint. A closed outline repeats its first point at the end.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"

namespace penmoor {

class PointBuffer;
struct PathCurveIterator;
struct PathIndex;

// 16 bytes: x, y, split ratio, control flag.
struct PathEntry {
  int32_t x;
  int32_t y;
  uint16_t splitRatio;
  int32_t isControl;  // 0 on-curve point, 1 control point
};

inline constexpr uint16_t kDefaultSplitRatio = 0x4000;
// 4095 entries of 16 bytes stay below 64 KiB, so one path's entries fit
// one 16-bit-sized block, and count and capacity fit uint16.
inline constexpr uint16_t kPathMaxEntries = 4095;

// Results of classifying a figure against a closed region.
enum Classification : int16_t {
  kOutside = 1,
  kInside = 2,
  kCrossing = 3,  // crosses the region's outline, or encloses the region
};

class Path {
 public:
  PathEntry* entries;
  PathIndex* index;
  uint16_t count;
  uint16_t capacity;

  Path();
  ~Path();
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;

  // Zeroes the fields only (no freeing).
  static void Init(Path& path);
  // Frees the entries and the index; the path is empty afterwards.
  static void Clear(Path& path);
  static void FreeIndex(Path& path);
  // n = 0 frees the entries; a count above n is cut; 0 or -1 (old kept).
  static int SetCapacity(Path& path, uint16_t n);
  // An on-curve entry; a repeat of the last entry's point is skipped.
  // 0, or -1 when kPathMaxEntries are held or memory runs out.
  static int AppendPoint(Path& path, const Point& p);
  // An entry of either kind. A control that coincides with the last
  // entry is dropped, and an on-curve point that coincides with a last
  // control turns that control on-curve: the curve then traces its chord,
  // and the path never gains a mark on the wrong entry or a dangling
  // control. 0, or -1 as AppendPoint.
  static int AppendEntry(Path& path, const Point& p, bool isControl);
  // Start, control and end through AppendEntry (the control unless c is
  // straight); stops at the first error.
  static int AppendCurve(Path& path, const Curve& c);
  // At most 8 quadratic pieces within 6 units; append errors are ignored.
  static void AppendCubic(Path& path, const CubicCurve& cubic);
  static int AppendHandlePoint(Path& path, const Rect& rect, uint16_t handle);
  // m applied to the polar point, appended through AppendEntry.
  static int AppendPolarPoint(Path& path, const Matrix& m, int32_t radius, int32_t angle,
                              bool onCurve);
  // The elliptic arc inscribed in rect, from startAngle over sweep.
  static int AppendArc(Path& path, const Rect& rect, int32_t startAngle, int32_t sweep);
  // dst gets src's entries (not its index); 0 or -1.
  static int Copy(const Path& src, Path& dst);
  static void Transform(Path& path, const Matrix& m);
  static void Shift(Path& path, int16_t shift);
  // The index's bounds when there is an index, else all entries' bounds.
  static void GetBounds(const Path& path, Rect& out);
  // Tight bounds of the curves under m.
  static void TransformedBounds(const Path& path, const Matrix& m, Rect& out);
  static void Reverse(Path& path);
  // Builds the curve index when there is none; 0 or -1. A path with an
  // index must not change afterwards.
  static int BuildIndex(Path& path);
  static void BeginCurves(const Path& path, PathCurveIterator& it);
  // Polyline of the path into an empty buffer; 0 or -1.
  static int Flatten(const Path& path, int32_t maxDeviation, int32_t maxSegmentLength,
                     const Rect* clip, PointBuffer& out);

  // The region is read as closed: a chord joins its last entry back to
  // its first. ContainsPoint gives 1 inside, 0 outside.
  static int ContainsPoint(const Path& region, const Point& p);
  static Classification ClassifyCurve(const Path& region, const Curve& c);
  static Classification ClassifyPath(const Path& region, const Path& other);
  // The rectangle's outline, under m when given.
  static Classification ClassifyRect(const Path& region, const Rect& rect, const Matrix* m);
};

// Reads a path back as curves.
struct PathCurveIterator {
  const Path* path;
  Point current;  // the end of the previous curve
  uint16_t nextIndex;
  int16_t curvesProduced;

  static bool Next(PathCurveIterator& it, Curve& out);
};

struct IndexedCurve {
  QuadLink link;  // next curve in the same quadtree cell
  Curve curve;
};

// The IndexedCurve whose link an index scan returned.
inline const IndexedCurve* IndexedCurveOf(const QuadLink* link) {
  return reinterpret_cast<const IndexedCurve*>(link);
}

// Curve index of a large region: a quadtree whose cells list the curves
// whose hull boxes they hold.
struct PathIndex {
  Rect bounds;
  QuadTree tree;
  IndexedCurve* curves;
  int16_t count;
};

// Path::Clear, then the ellipse inscribed in rect (8 pieces).
int MakeEllipsePath(Path& path, const Rect& rect);
// Path::Clear, then (xmin,ymin) (xmax,ymin) (xmax,ymax) (xmin,ymax) and
// the first point again: clockwise on the page.
int MakeRectPath(Path& path, const Rect& rect);

}  // namespace penmoor
