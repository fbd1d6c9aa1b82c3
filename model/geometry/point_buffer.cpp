// PointBuffer: a growable array of raw points.
#include "model/geometry/point_buffer.h"

#include "model/geometry/mem.h"
#include "model/geometry/path.h"

namespace penmoor {

// Owns one heap array of points, grown by appending or replaced whole from a path. Clear frees the
// array before Init resets the fields; Init alone on a filled buffer would leak it.
PointBuffer::PointBuffer() { Init(*this); }

PointBuffer::~PointBuffer() { Clear(*this); }

void PointBuffer::Init(PointBuffer& buf) {
  buf.points = nullptr;
  buf.count = 0;
  buf.capacity = 0;
}

void PointBuffer::Clear(PointBuffer& buf) {
  MemFree(buf.points);
  Init(buf);
}

int PointBuffer::Append(PointBuffer& buf, const Point& p) {
  const Point point = p;  // p may lie in the points that move below
  // Tested before the cap, so a repeat of the last point succeeds even in a full buffer.
  if (buf.count > 0 && buf.points[buf.count - 1] == point) return 0;
  if (buf.count >= buf.capacity) {
    if (buf.count >= kPointBufferMaxPoints) return -1;
    uint16_t capacity = GrownCapacity(buf.capacity, kPointBufferMaxPoints);
    void* memory = buf.points;
    if (MemResize(capacity * sizeof(Point), memory) != 0) return -1;
    // Pointer and capacity change only after the resize succeeds, so a failure leaves count and
    // capacity as they were.
    buf.points = static_cast<Point*>(memory);
    buf.capacity = capacity;
  }
  buf.points[buf.count++] = point;
  return 0;
}

int PointBuffer::FromPath(const Path& path, PointBuffer& out) {
  Clear(out);
  void* memory = nullptr;
  if (MemAlloc(path.count * sizeof(Point), memory) != 0) return -1;
  out.points = static_cast<Point*>(memory);
  for (int i = 0; i < path.count; ++i) out.points[i] = {path.entries[i].x, path.entries[i].y};
  out.count = path.count;
  // No spare room: the next differing point makes Append grow the array.
  out.capacity = path.count;
  return 0;
}

void PointBuffer::GetBounds(const PointBuffer& buf, Rect& out) {
  Rect::SetEmpty(out);
  for (int i = 0; i < buf.count; ++i) Rect::IncludePoint(buf.points[i], out);
}

void PointBuffer::Transform(PointBuffer& buf, const Matrix& m) {
  for (int i = 0; i < buf.count; ++i) Matrix::TransformPoint(m, buf.points[i], buf.points[i]);
}

void PointBuffer::Shift(PointBuffer& buf, int16_t shift) {
  // Rounding can make neighbours equal, and they are kept: with shift -1, 5 and 6 both become 3.
  for (int i = 0; i < buf.count; ++i) Point::Shift(buf.points[i], shift, buf.points[i]);
}

}  // namespace penmoor
