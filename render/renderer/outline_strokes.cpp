// Outline mode. A chain follows the boundary of the face on the left of
// its first edge, backward and then forward, for as long as the edges
// look alike (same line index, same selection, visible, changed when only
// changes are drawn); each chain is one thin path.
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "render/renderer/chain_path.h"
#include "render/renderer/edge_chain_walk.h"
#include "render/renderer/outline_strokes.h"
#include "render/renderer/shape_parts.h"

namespace penmoor {
namespace {

inline constexpr uint32_t kOutlineBlack = 0xFF000000;
inline constexpr uint32_t kOutlineGrey = 0xFF808080;
// Selected outlines are 2 device pixels wide (negative widths are
// pixels), the others 1 twip.
inline constexpr int16_t kSelectedOutlineWidth = -2;
inline constexpr int16_t kOutlineWidth = 1;

class OutlineChains {
 public:
  OutlineChains(PlanarMap& map, CRenderer& renderer)
      : map_(map),
        renderer_(renderer),
        area_(VisibleMapArea(renderer.drawingClip, 0)),
        onlyChanged_(renderer.flagsA & RenderFlagsA::OnlyChanged),
        showSelection_(renderer.flagsB & RenderFlagsB::ShowSelection),
        drawnStamp_(NextVisitStamp()),
        backStamp_(NextVisitStamp()) {}

  void StrokeAll() {
    // Feedback while a tool draws over an unchanged drawing reads no edge.
    if (onlyChanged_ && !HasChangedEdges(map_)) return;
    IndexScan scan;
    StartIndexScan(scan, map_.index, kQuadEdgeItems, &area_);
    while (Edge* edge = NextEdge(scan)) {
      if (edge->half[0].visit == drawnStamp_) continue;
      if (onlyChanged_ && !(edge->flags & kEdgeChanged)) continue;
      Stroke(*edge);
    }
  }

 private:
  // Whether an edge joins the chain begun at start.
  bool Joins(const Edge& edge, const Edge& start) const {
    const int32_t stamp = edge.half[0].visit;
    if (stamp == drawnStamp_ || stamp == backStamp_) return false;
    if (onlyChanged_ && !(edge.flags & kEdgeChanged)) return false;
    if (edge.line != start.line) return false;
    if (showSelection_ && EdgeHasSelection(edge) != EdgeHasSelection(start)) return false;
    Rect hull;
    Curve::HullBounds(edge.curve, hull);
    return Rect::Overlaps(hull, area_);
  }

  LineStyle OutlineLine(const Edge& start) const {
    LineStyle line{};
    line.kind = kLineSolid;
    line.colour = (renderer_.flagsA & RenderFlagsA::Dimmed) ? kOutlineGrey : kOutlineBlack;
    const bool selected = (renderer_.flagsB & RenderFlagsB::AllSelected) ||
                          (showSelection_ && EdgeHasSelection(start));
    line.width = selected ? kSelectedOutlineWidth : kOutlineWidth;
    return line;
  }

  void Stroke(Edge& start) {
    ChainPath path(renderer_, OutlineLine(start));
    WalkEdgeChain(
        start, backStamp_, [&](const Edge& edge) { return Joins(edge, start); },
        [&](HalfEdge& h) {
          EdgeOf(&h)->half[0].visit = drawnStamp_;
          Curve c;
          TwipsCurveOf(h, c);
          path.Add(c);
        });
    path.Finish();
  }

  PlanarMap& map_;
  CRenderer& renderer_;
  const Rect area_;
  const bool onlyChanged_;
  const bool showSelection_;
  const int32_t drawnStamp_;  // Q: the edge is drawn
  const int32_t backStamp_;   // G: taken by the backward walk
};

}  // namespace

void StrokeOutlines(PlanarMap& map, CRenderer& renderer) { OutlineChains(map, renderer).StrokeAll(); }

}  // namespace penmoor
