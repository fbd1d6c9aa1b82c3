// MakeBlobPath: jittered points on a circle, smoothed into quadratics.
#include "render/renderer/blob_path.h"

#include <vector>

#include "model/geometry/units.h"
#include "render/renderer/curve_points.h"

namespace penmoor {
namespace {

// The first point sits off the axes, so blobs of few points do not all
// look like diamonds standing on a corner.
inline constexpr int32_t kBlobStartAngle = 13 * kDegree;

}  // namespace

void MakeBlobPath(Path& path, Random16& rng, int32_t radius, int points, int32_t jitter) {
  Path::Clear(path);
  if (points < 2) return;
  std::vector<Point> corners(points);
  for (int i = 0; i < points; ++i) {
    Point::FromPolar(radius, kBlobStartAngle + i * (kDeg360 / points), nullptr, corners[i]);
    Random16::JitterPoint(rng, corners[i], jitter);
  }
  const Point first = Midpoint(corners[points - 1], corners[0]);
  for (int i = 0; i < points; ++i) {
    Path::AppendEntry(path, i == 0 ? first : Midpoint(corners[i - 1], corners[i]), false);
    Path::AppendEntry(path, corners[i], true);
  }
  Path::AppendEntry(path, first, false);
}

}  // namespace penmoor
