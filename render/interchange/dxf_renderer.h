// CDxfRenderer: the renderer back end of the DXF export. Paths and the
// edges of shapes go out as POLYLINE entities, flattened; text runs as
// TEXT entities. Fills, bitmaps and embedded objects are not written.
#pragma once

#include <vector>

#include "render/interchange/dxf_writer.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// A POLYLINE holds at most this many vertices; longer runs of points go
// on in a new one from the last vertex written.
inline constexpr size_t kDxfPolylineVertices = 190;

class CDxfRenderer : public CRenderer {
 public:
  explicit CDxfRenderer(DxfWriter& out);

  void DrawPath(const Path& path, const LineStyle* solidLine, const FillStyle* solidFill) override;
  bool DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                const TextStyle& style) override;
  void DrawShape(PlanarMap& map) override;

  // Points already in file coordinates, in POLYLINEs of the line's colour
  // and width.
  void WritePolyline(const std::vector<Point>& points, const LineStyle& line);

 private:
  DxfWriter& out_;
};

// The edges of a map in chains of alike edges (same line and fills), each
// drawn as one path through the renderer's DrawStyledPath.
void DrawDxfEdgeChains(PlanarMap& map, CRenderer& renderer);

}  // namespace penmoor
