// Strokes of a shape in full drawing: the edges are gathered into chains
// of one line (each chain walks on through a vertex where exactly one
// other edge has the same line), sorted so that thin lines lie under
// thick ones and selected lines on top, and stroked chain by chain.
//
//   ●━━━━━━●━━━━━━●━━━━━━●      one chain: every vertex passes the line on
//                 ┃
//   ●━━━━━━●━━━━━━●━━━━━━●      three chains: the fork stops them all
//
// In outline mode every edge is drawn as a thin outline instead.
#include <algorithm>
#include <new>
#include <vector>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "render/renderer/chain_path.h"
#include "render/renderer/outline_strokes.h"
#include "render/renderer/shape_ops.h"
#include "render/renderer/shape_parts.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Lines just outside the clip still reach into it with their width:
// 200 twips of margin at most; solid lines reach half their width, and
// a few pixels more cover the rounding of the clip and of the strokes.
inline constexpr int32_t kStrokeMargin = TwipsToMapUnits(200);
inline constexpr double kStrokeSlackPixels = 4;
// A selected line is drawn at least this wide (pixels).
inline constexpr double kSelectedLinePixels = 3;

struct StrokeChain {
  HalfEdge* first;
  uint32_t halves;   // how many half-edges it runs along
  int32_t stamp;     // every half-edge of the chain carries it
  uint32_t sortKey;  // LineStyleSortKey
};

bool BreaksAtCorners(const LineStyle& line) { return (line.flags & kLineBreakAtCorners) != 0; }

void StampEdge(HalfEdge* h, int32_t stamp) {
  h->visit = stamp;
  Twin(h)->visit = stamp;
}

// Walks the chain through the edge to its far end, then back from there
// stamping the whole chain with a fresh stamp; the chain starts at that
// far end.
StrokeChain TraceChain(Edge& edge, const LineStyle& line, int32_t walkStamp) {
  const bool smoothOnly = BreaksAtCorners(line);
  HalfEdge* h = &edge.half[0];
  StampEdge(h, walkStamp);
  for (HalfEdge* n = FindContinuingEdge(h, smoothOnly); n && n->visit < walkStamp;
       n = FindContinuingEdge(h, smoothOnly)) {
    h = n;
    StampEdge(h, walkStamp);
  }
  StrokeChain chain;
  chain.first = Twin(h);
  chain.halves = 0;
  chain.stamp = NextVisitStamp();
  for (HalfEdge* c = chain.first; c && c->visit <= walkStamp;
       c = FindContinuingEdge(c, smoothOnly)) {
    StampEdge(c, chain.stamp);
    ++chain.halves;
  }
  chain.sortKey = LineStyleSortKey(line, (edge.line & kStyleSelectedBit) != 0);
  return chain;
}

// The chains of every visible line; a chain table that cannot grow
// keeps the chains found so far.
std::vector<StrokeChain> CollectChains(PlanarMap& map, const Rect& visible) {
  std::vector<StrokeChain> chains;
  const int32_t walkStamp = NextVisitStamp();
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &visible);
  try {
    while (Edge* edge = NextEdgeNear(scan, map)) {
      if (edge->half[0].visit >= walkStamp || !HasStyle(edge->line)) continue;
      Rect hull;
      Curve::HullBounds(edge->curve, hull);
      if (!Rect::Overlaps(hull, visible)) continue;
      LineStyle line;
      GetLineStyle(map, edge->line, line);
      chains.push_back(TraceChain(*edge, line, walkStamp));
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: stroke what was found.
  }
  return chains;
}

// The chain's half-edges in order: the ones its trace counted, so the
// walk does not look past its last (a fork, or its start when closed).
template <class Visit>
void ForEachChainHalf(const StrokeChain& chain, bool smoothOnly, Visit visit) {
  HalfEdge* h = chain.first;
  for (uint32_t i = 1;; ++i) {
    visit(*h);
    if (i == chain.halves) return;
    h = FindContinuingEdge(h, smoothOnly);
  }
}

void StrokeThroughConverter(CScanConverter& converter, const StrokeChain& chain,
                            const LineStyle& line) {
  Curve c;
  TwipsCurveOf(*chain.first, c);
  const bool drawn = converter.BeginStroke(&line, c.start);
  if (!drawn) return;
  ForEachChainHalf(chain, BreaksAtCorners(line), [&](HalfEdge& h) {
    if (&h != chain.first) TwipsCurveOf(h, c);
    if (c.isLine) {
      converter.StrokeLineTo(c.end);
    } else {
      converter.StrokeCurveTo(c.control, c.end);
    }
  });
  converter.EndStroke();
}

void StrokeAsPaths(CRenderer& renderer, const StrokeChain& chain, const LineStyle& line) {
  ChainPath path(renderer, line);
  ForEachChainHalf(chain, BreaksAtCorners(line), [&](HalfEdge& h) {
    Curve c;
    TwipsCurveOf(h, c);
    path.Add(c);
  });
  path.Finish();
}

// How far beyond the clip an edge may lie and still be stroked into it,
// from the widest line of the map; styled lines (ragged, hatched) may
// reach further than their width and keep the whole margin, as do lines
// a device strokes itself (its joins may be mitred).
int32_t StrokeMargin(const PlanarMap& map, const CRenderer& renderer) {
  if (!renderer.scanConverter) return kStrokeMargin;
  const double widthStretch = LargestStretch(renderer.lineWidthMatrix);
  double widest = kSelectedLinePixels;
  for (uint16_t i = 0; i < map.lines.count; ++i) {
    const LineStyle& line = map.lines.items[i];
    if (IsStyledLine(line)) return kStrokeMargin;
    widest = std::max(widest, line.width < 0 ? -static_cast<double>(line.width) : line.width * widthStretch);
  }
  return DevicePixelsInMap(renderer, widest / 2 + kStrokeSlackPixels, kStrokeMargin);
}

void StrokeFullDrawing(PlanarMap& map, CRenderer& renderer) {
  std::vector<StrokeChain> chains =
      CollectChains(map, VisibleMapArea(renderer.drawingClip, StrokeMargin(map, renderer)));
  std::stable_sort(chains.begin(), chains.end(), [](const StrokeChain& a, const StrokeChain& b) {
    return a.sortKey < b.sortKey;
  });
  uint16_t previousLine = 0;
  for (const StrokeChain& chain : chains) {
    const uint16_t lineIndex = EdgeOf(chain.first)->line;
    LineStyle line;
    GetLineStyle(map, lineIndex, line);
    AdjustLineForFlags(renderer, (lineIndex & kStyleSelectedBit) != 0, line);
    if (renderer.scanConverter && !IsStyledLine(line)) {
      // Chains of one line are one object: they join without seams.
      if (lineIndex != previousLine) renderer.scanConverter->AdvancePass();
      StrokeThroughConverter(*renderer.scanConverter, chain, line);
    } else {
      StrokeAsPaths(renderer, chain, line);
    }
    previousLine = lineIndex;
  }
}

}  // namespace

HalfEdge* FindContinuingEdge(HalfEdge* h, bool smoothOnly) {
  HalfEdge* back = Twin(h);
  const Vertex* end = back->vertex;
  if (smoothOnly && !(end->flags & kVertexSmoothJoint)) return nullptr;
  const uint16_t line = EdgeOf(h)->line;
  HalfEdge* found = nullptr;
  for (HalfEdge* o = end->firstHalf; o; o = o->next) {
    if (o == back || EdgeOf(o)->line != line) continue;
    if (found) return nullptr;  // a fork
    found = o;
  }
  return found;
}

void StrokeShapeEdges(PlanarMap& map, CRenderer& renderer) {
  if (renderer.flagsA & RenderFlagsA::FullDrawing) {
    StrokeFullDrawing(map, renderer);
  } else {
    StrokeOutlines(map, renderer);
  }
}

}  // namespace penmoor
