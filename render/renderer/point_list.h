// CPointList: outlines flattened into polygons of device points, the form
// the polygon calls of a device take (Polygon, PolyPolygon, Polyline).
// Points keep their full 32-bit coordinates; a device that needs narrower
// ones converts them when it draws.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

// A curve is halved at most this often: 128 segments are plenty for the
// largest curve a screen shows.
inline constexpr int32_t kFlattenMaxDepth = 7;
// The point table grows by a quarter, but never by fewer than this.
inline constexpr int32_t kPointListMinGrowth = 64;
// The polygon count table grows by this many entries.
inline constexpr int32_t kPolygonCountGrowth = 4;

class CPointList {
 public:
  Point* points = nullptr;
  int32_t* polygonCounts = nullptr;  // points of each closed polygon, in order
  int32_t pointCount = 0;
  int32_t pointCapacity = 0;
  int32_t polygonCount = 0;
  int32_t countCapacity = 0;
  int32_t openStart = 0;  // index of the open polygon's first point
  int32_t tolerance = 1;  // flattening tolerance, device units
  int32_t depth = 0;      // halvings of the curve being flattened
  Rect clip{Rect::kHugeMin, Rect::kHugeMax, Rect::kHugeMin, Rect::kHugeMax};  // device units
  Rect bounds{Rect::kEmpty, Rect::kEmpty, Rect::kEmpty, Rect::kEmpty};        // of every point added
  bool overflow = false;     // memory ran out: some points or polygons are missing
  bool keepRepeats = false;  // when clear, a point equal to the one before it is dropped

  explicit CPointList(int32_t flatness = 1) : tolerance(flatness) {}
  ~CPointList();
  CPointList(const CPointList&) = delete;
  CPointList& operator=(const CPointList&) = delete;

  // Empties the list and keeps its memory.
  void Reset();
  void AddPoint(const Point& p);
  // Ends the open polygon: returns it to its first point and records its
  // count, which includes that closing point, so the polygons lie back to
  // back in points. A polygon of fewer than 2 points is dropped.
  void ClosePolygon();
  // A device curve as its end point, or as two halves each one level
  // deeper, until it is within the tolerance.
  void AddCurveFlattened(const Curve& c);
  // The curve through m: its start, then flattened when it reaches the
  // clip (else straight to its end, as only its crossings show).
  void AddCurve(const Curve& c, const Matrix& m);
  void AddPath(const Path& path, const Matrix& m);

 private:
  bool GrowPoints();
  bool GrowCounts();
};

}  // namespace penmoor
