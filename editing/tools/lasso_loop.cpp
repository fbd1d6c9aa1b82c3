#include "editing/tools/lasso_loop.h"

namespace penmoor {

namespace {

// The fit reached the stroke's last point: it was not cut short by a
// full path.
bool FitIsWhole(const Path& fitted, const PointBuffer& stroke) {
  if (stroke.count < 2) return true;
  if (fitted.count == 0) return false;
  const PathEntry& last = fitted.entries[fitted.count - 1];
  const Point end = stroke.points[stroke.count - 1];
  return last.isControl == 0 && last.x == end.x && last.y == end.y;
}

// Appends src's entries, split ratios and all; its first point, where
// the previous stroke ended, is stored once.
int AppendEntries(Path& dst, const Path& src) {
  for (uint16_t i = 0; i < src.count; ++i) {
    const PathEntry& e = src.entries[i];
    const uint16_t before = dst.count;
    if (Path::AppendEntry(dst, {e.x, e.y}, e.isControl != 0) != 0) return -1;
    if (dst.count > before) dst.entries[dst.count - 1].splitRatio = e.splitRatio;
  }
  return 0;
}

}  // namespace

int FitLassoLoop(Path& loop, const StrokeList::PenDown& penDown, int32_t unit, int32_t pixelUnit) {
  Path::Clear(loop);
  Path fitted;
  for (const Stroke* stroke : penDown) {
    FitStrokeToPath(fitted, kLassoFit, unit, pixelUnit, *stroke);
    if (!FitIsWhole(fitted, *stroke) || AppendEntries(loop, fitted) != 0) return -1;
  }
  if (loop.count == 0) return 0;
  const PathEntry& first = loop.entries[0];
  return Path::AppendPoint(loop, {first.x, first.y});
}

}  // namespace penmoor
