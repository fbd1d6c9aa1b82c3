// Shapes in the DXF export: chains of edges that look alike (same line,
// same fills on each side) become one polyline each, walked backward to
// the chain's start and then forward. An edge without a line takes the
// colour of the fill beside it, so filled areas keep their outlines.
#include "model/planar/planar_map.h"
#include "render/interchange/dxf_renderer.h"
#include "render/renderer/chain_path.h"
#include "render/renderer/edge_chain_walk.h"
#include "render/renderer/shape_parts.h"

namespace penmoor {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;

uint32_t AverageColor(uint32_t a, uint32_t b) {
  uint32_t out = kOpaque;
  for (int shift : {0, 8, 16}) out |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
  return out;
}

class EdgeChains {
 public:
  EdgeChains(PlanarMap& map, CRenderer& renderer)
      : map_(map), renderer_(renderer), writtenStamp_(NextVisitStamp()), walkedStamp_(NextVisitStamp()) {}

  void WriteAll() {
    IndexScan scan;
    StartIndexScan(scan, map_.index, kQuadEdgeItems, nullptr);
    while (Edge* edge = NextEdge(scan))
      if (edge->half[0].visit != writtenStamp_) Write(*edge);
  }

 private:
  static bool SameKey(const Edge& a, const Edge& b) {
    return a.line == b.line && a.half[0].fill == b.half[0].fill && a.half[1].fill == b.half[1].fill;
  }

  bool Joins(const Edge& edge, const Edge& start) const {
    const int32_t stamp = edge.half[0].visit;
    return stamp != writtenStamp_ && stamp != walkedStamp_ && SameKey(edge, start);
  }

  // The chain's line; false when the edges show neither line nor fill.
  bool ChainLine(const Edge& edge, LineStyle& line) const {
    GetLineStyle(map_, edge.line, line);
    if (edge.line != 0 && line.width != 0) return true;
    const uint32_t sides[2] = {FillColor(edge.half[0].fill), FillColor(edge.half[1].fill)};
    if (sides[0] == 0 && sides[1] == 0) return false;
    line = LineStyle{};
    line.kind = kLineSolid;
    line.width = 1;
    line.colour = sides[0] == 0 ? sides[1] : sides[1] == 0 ? sides[0] : AverageColor(sides[0], sides[1]);
    return true;
  }

  uint32_t FillColor(uint16_t index) const {
    if (index == 0) return 0;
    FillStyle fill;
    GetFillStyle(map_, index, fill);
    return fill.colour;
  }

  void Write(Edge& start) {
    LineStyle line;
    const bool visible = ChainLine(start, line);
    ChainPath path(renderer_, line);
    WalkEdgeChain(
        start, walkedStamp_, [&](const Edge& edge) { return Joins(edge, start); },
        [&](HalfEdge& h) {
          EdgeOf(&h)->half[0].visit = writtenStamp_;
          Curve c;
          TwipsCurveOf(h, c);
          if (visible) path.Add(c);
        });
    if (visible) path.Finish();
  }

  PlanarMap& map_;
  CRenderer& renderer_;
  const int32_t writtenStamp_;
  const int32_t walkedStamp_;
};

}  // namespace

void DrawDxfEdgeChains(PlanarMap& map, CRenderer& renderer) { EdgeChains(map, renderer).WriteAll(); }

}  // namespace penmoor
