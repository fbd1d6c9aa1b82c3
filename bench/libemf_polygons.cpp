/*
 * Records the polygons into an EMF file through one device context, sharing a solid brush among
 * polygons of the same colour.
 */
#include "bench/libemf_polygons.h"

#include <libEMF/emf.h>

#include <map>

namespace penmoor {

bool WriteLibEmfPolygons(const std::string& path, const std::vector<BenchPolygon>& polygons, int32_t frameWidth,
                         int32_t frameHeight) {
  const RECT frame{0, 0, frameWidth, frameHeight};
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), &frame, "bench\0\0");
  if (dc == 0) return false;
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, frameWidth, frameHeight, nullptr);
  SetViewportExtEx(dc, frameWidth, frameHeight, nullptr);
  SelectObject(dc, GetStockObject(NULL_PEN));
  std::map<uint32_t, HBRUSH> brushes;
  std::vector<POINT> points;
  for (const BenchPolygon& polygon : polygons) {
    // A colour's first lookup inserts a null handle, so its brush is created once and then reused.
    HBRUSH& brush = brushes[polygon.rgb];
    if (brush == 0) brush = CreateSolidBrush(polygon.rgb);
    SelectObject(dc, brush);
    points.clear();
    // Stopping at i + 1 drops an unpaired last coordinate.
    for (size_t i = 0; i + 1 < polygon.xy.size(); i += 2) points.push_back(POINT{polygon.xy[i], polygon.xy[i + 1]});
    Polygon(dc, points.data(), static_cast<INT>(points.size()));
  }
  HENHMETAFILE metafile = CloseEnhMetaFile(dc);
  // The last brush stays selected until the context closes; deleting before the check frees the
  // brushes on failure too.
  for (auto& [rgb, brush] : brushes) DeleteObject(brush);
  if (metafile == 0) return false;
  DeleteEnhMetaFile(metafile);
  return true;
}

}  // namespace penmoor
