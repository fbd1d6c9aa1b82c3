// PointBuffer: a growable array of raw points (pen strokes, lasso loops,
// flattened outlines).
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

class Path;

// A pen stroke of a few seconds at tablet rates fits; the cap keeps the
// count within 16 bits and the fitting's work arrays small.
inline constexpr uint16_t kPointBufferMaxPoints = 8000;

class PointBuffer {
 public:
  Point* points;
  uint16_t count;
  uint16_t capacity;

  PointBuffer();
  ~PointBuffer();
  PointBuffer(const PointBuffer&) = delete;
  PointBuffer& operator=(const PointBuffer&) = delete;

  // Zeroes the fields only (no freeing).
  static void Init(PointBuffer& buf);
  static void Clear(PointBuffer& buf);
  // Appends p unless it repeats the last point; 0, or -1 when
  // kPointBufferMaxPoints are held or memory runs out.
  static int Append(PointBuffer& buf, const Point& p);
  // Every entry's point, control points included; 0 or -1 (out empty).
  static int FromPath(const Path& path, PointBuffer& out);
  static void GetBounds(const PointBuffer& buf, Rect& out);
  static void Transform(PointBuffer& buf, const Matrix& m);
  static void Shift(PointBuffer& buf, int16_t shift);
};

}  // namespace penmoor
