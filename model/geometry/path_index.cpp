// PathIndex: a quadtree over the curves of a large path, so that inside
// tests and classification look only at the curves near a point.
#include <new>

#include "model/geometry/mem.h"
#include "model/geometry/path.h"

namespace penmoor {

namespace {

// Small paths get a shallow tree: fewer cells than curves to list.
constexpr int kSmallPathEntries = 100;
constexpr int16_t kSmallPathDepth = 3;
constexpr int16_t kLargePathDepth = 4;

// Lists every curve of the path in the cell that holds its hull.
void IndexCurves(const Path& path, PathIndex& index) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    IndexedCurve& entry = index.curves[index.count++];
    entry.link = QuadLink{};
    entry.curve = c;
    Rect hull;
    Curve::HullBounds(c, hull);
    LinkIntoCell(*FindCell(index.tree, hull, true), kQuadEdgeItems, entry.link);
  }
}

}  // namespace

int Path::BuildIndex(Path& path) {
  if (path.index) return 0;
  void* memory = nullptr;
  if (MemAlloc(sizeof(PathIndex), memory) != 0) return -1;
  auto* index = new (memory) PathIndex{};
  GetBounds(path, index->bounds);
  path.index = index;
  int16_t depth = path.count < kSmallPathEntries ? kSmallPathDepth : kLargePathDepth;
  // A path has fewer curves than entries; the spare entry keeps the
  // allocation non-empty for a path without curves.
  void* curves = nullptr;
  if (InitQuadTree(index->tree, index->bounds, depth) != 0 ||
      MemAlloc((path.count + 1) * sizeof(IndexedCurve), curves) != 0) {
    FreeIndex(path);
    return -1;
  }
  index->curves = static_cast<IndexedCurve*>(curves);
  IndexCurves(path, *index);
  return 0;
}

void Path::FreeIndex(Path& path) {
  PathIndex* index = path.index;
  if (!index) return;
  FreeQuadTree(index->tree);
  MemFree(index->curves);
  index->~PathIndex();
  MemFree(index);
  path.index = nullptr;
}

}  // namespace penmoor
