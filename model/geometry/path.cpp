// Path: construction, capacity, appends, copy, whole-path transforms,
// bounds and reversal.
#include "model/geometry/path.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "model/geometry/mem.h"

namespace penmoor {

namespace {

// Pieces and tolerance (in coordinate units) of a cubic brought in as
// quadratics: close enough for glyph outlines and imported curves.
constexpr int kCubicMaxPieces = 8;
constexpr int32_t kCubicTolerance = 6;

Point PointOf(const PathEntry& e) { return {e.x, e.y}; }

void SetPoint(PathEntry& e, const Point& p) {
  e.x = p.x;
  e.y = p.y;
}

// The index holds its own bounds and curve copies, so edited entries would leave GetBounds and the
// region tests answering for the old outline.
void AssertUnindexed(const Path& path) {
  assert(!path.index && "A path with an index must not change; free the index first.");
  (void)path;
}

}  // namespace

Path::Path() { Init(*this); }

Path::~Path() { Clear(*this); }

void Path::Init(Path& path) {
  path.entries = nullptr;
  path.index = nullptr;
  path.count = 0;
  path.capacity = 0;
}

// Ends in Init, so a second Clear, or the destructor after one, finds only null pointers to free.
void Path::Clear(Path& path) {
  FreeIndex(path);
  MemFree(path.entries);
  Init(path);
}

int Path::SetCapacity(Path& path, uint16_t n) {
  AssertUnindexed(path);
  // The resize works on a local pointer, so a failure leaves entries, capacity and count as they
  // were.
  void* memory = path.entries;
  if (MemResize(n * sizeof(PathEntry), memory) != 0) return -1;
  path.entries = static_cast<PathEntry*>(memory);
  path.capacity = n;
  path.count = std::min(path.count, n);
  return 0;
}

int Path::AppendPoint(Path& path, const Point& p) {
  AssertUnindexed(path);
  const Point point = p;  // p may lie in the entries that move below
  if (path.count >= path.capacity) {
    if (path.count >= kPathMaxEntries) return -1;
    // From empty the capacity goes 32, 64, 96, 128, then by quarters to 160 and 200, up to the
    // limit.
    if (SetCapacity(path, GrownCapacity(path.count, kPathMaxEntries)) != 0) return -1;
  }
  if (path.count > 0 && PointOf(path.entries[path.count - 1]) == point) return 0;
  path.entries[path.count++] = {point.x, point.y, kDefaultSplitRatio, 0};
  return 0;
}

int Path::AppendEntry(Path& path, const Point& p, bool isControl) {
  // AppendPoint returns 0 for a skipped repeat too; only a changed count tells whether the last
  // entry is new and may take the control flag.
  uint16_t before = path.count;
  if (AppendPoint(path, p) != 0) return -1;
  PathEntry& last = path.entries[path.count - 1];
  if (path.count > before) {
    last.isControl = isControl ? 1 : 0;
  } else if (!isControl) {
    last.isControl = 0;
  }
  return 0;
}

// A start equal to the previous end adds nothing, so two joined non-straight curves with distinct
// points take 5 entries, not 6. On an error the entries already appended stay.
int Path::AppendCurve(Path& path, const Curve& c) {
  if (AppendEntry(path, c.start, false) != 0) return -1;
  if (!c.isLine && AppendEntry(path, c.control, true) != 0) return -1;
  return AppendEntry(path, c.end, false);
}

void Path::AppendCubic(Path& path, const CubicCurve& cubic) {
  Curve pieces[kCubicMaxPieces];
  int n = CubicCurve::ToQuadratics(cubic, pieces, kCubicMaxPieces, kCubicTolerance);
  for (int i = 0; i < n; ++i) AppendCurve(path, pieces[i]);
}

int Path::Copy(const Path& src, Path& dst) {
  if (&src == &dst) return 0;
  // The index must go first, since SetCapacity asserts there is none. If the resize then fails,
  // dst keeps its old entries but has lost its index.
  FreeIndex(dst);
  if (SetCapacity(dst, src.count) != 0) return -1;
  if (src.count > 0) std::memcpy(dst.entries, src.entries, src.count * sizeof(PathEntry));
  dst.count = src.count;
  return 0;
}

// Control points move like on-curve ones, and split ratios stay, because an affine map keeps
// ratios along a line.
void Path::Transform(Path& path, const Matrix& m) {
  AssertUnindexed(path);
  for (int i = 0; i < path.count; ++i) {
    Point p = PointOf(path.entries[i]);
    Matrix::TransformPoint(m, p, p);
    SetPoint(path.entries[i], p);
  }
}

void Path::Shift(Path& path, int16_t shift) {
  AssertUnindexed(path);
  for (int i = 0; i < path.count; ++i) {
    Point p = PointOf(path.entries[i]);
    Point::Shift(p, shift, p);
    SetPoint(path.entries[i], p);
  }
}

void Path::GetBounds(const Path& path, Rect& out) {
  if (path.index) {
    out = path.index->bounds;
    return;
  }
  Rect::SetEmpty(out);
  // Control points count too, so this box can be larger than the curves themselves.
  for (int i = 0; i < path.count; ++i) Rect::IncludePoint(PointOf(path.entries[i]), out);
}

void Path::TransformedBounds(const Path& path, const Matrix& m, Rect& out) {
  Rect::SetEmpty(out);
  PathCurveIterator it;
  BeginCurves(path, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    // Each curve is transformed before it is measured; transforming a finished box would give a
    // looser one under rotation.
    Curve::Transform(c, m, c);
    Rect piece;
    Curve::Bounds(c, piece);
    Rect::Union(out, piece, out);
  }
}

void Path::Reverse(Path& path) {
  AssertUnindexed(path);
  std::reverse(path.entries, path.entries + path.count);
}

}  // namespace penmoor
