// Transforming a whole map and putting its edges back afterwards. The
// transform moves every vertex and curve in place and only marks the
// edges; re-insertion (run by normalisation) re-indexes them, splitting
// where the new geometry crosses.
//
// A mirroring matrix turns each edge's left side into its right side:
//
//   before:   fill0 (left)          after:   fill1 (left)  <- swapped back
//          s ───────────────▶ e           s ───────────────▶ e
//             fill1 (right)                  fill0 (right)
//
// so a mirrored edge swaps its two fills when it is re-inserted.
#include <cstdint>
#include <utility>

#include "model/geometry/curve.h"
#include "model/geometry/fixed.h"
#include "model/geometry/matrix.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// The matrix with its translation moved from twips into map units.
Matrix InMapUnits(const Matrix& m) {
  Matrix out = m;
  out.tx = SaturateInt32(int64_t{m.tx} * kMapUnitsPerTwip);
  out.ty = SaturateInt32(int64_t{m.ty} * kMapUnitsPerTwip);
  return out;
}

// Orientation flips exactly when the determinant is negative; comparing
// the signs of single factors misjudges shears (a = d = 1, b = 2, c = 1
// flips). The 16.16 products need 64 bits.
bool IsMirroring(const Matrix& m) {
  return int64_t{m.a} * m.d - int64_t{m.b} * m.c < 0;
}

// A straight curve keeps its control exactly at the midpoint.
void TransformCurve(const Matrix& m, Curve& c) {
  Curve::Transform(c, m, c);
  if (c.isLine) Curve::SetLine(c.start, c.end, c);
}

// Logs every edge before anything moves, so a log that cannot grow
// leaves the map as it was.
int TouchAllEdges(PlanarMap& map) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (TouchEdge(map, *edge) != 0) return -1;
  }
  return 0;
}

void TransformFillMatrices(PlanarMap& map, const Matrix& m) {
  for (uint16_t i = 0; i < map.fills.count; ++i) {
    FillStyle& style = map.fills.items[i];
    if (style.kind != kFillSolid) Matrix::Concat(style.matrix, m, style.matrix);
  }
}

// The edges set aside for re-insertion, chained through their index
// links, which are free while an edge is out of the index.
Edge* UnlinkPendingEdges(PlanarMap& map, int& result) {
  Edge* setAside = nullptr;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  // The scan runs one item ahead, so the edge it returned may go.
  while (Edge* edge = NextEdge(scan)) {
    if (!(edge->flags & kEdgeAwaitsReinsertion)) continue;
    if (UnlinkEdge(map, *edge) != 0) {
      result = -1;  // the rest stay marked; the ones set aside still go back
      break;
    }
    edge->link.next = setAside ? &setAside->link : nullptr;
    setAside = edge;
  }
  return setAside;
}

}  // namespace

int TransformPlanarMap(PlanarMap& map, const Matrix& m) {
  if (TouchAllEdges(map) != 0) return -1;
  const Matrix mapMatrix = InMapUnits(m);
  const bool mirrored = IsMirroring(m);
  // Vertices move with their edges' ends, so rings stay consistent until
  // re-insertion replaces them.
  // The index keeps the vertices where they were until re-insertion
  // frees them, so the sweeps look everywhere.
  NoteAllVertices(map);
  IndexScan vertices;
  StartIndexScan(vertices, map.index, kQuadVertexItems, nullptr);
  while (Vertex* v = NextVertex(vertices)) Matrix::TransformPoint(mapMatrix, v->point, v->point);
  IndexScan edges;
  StartIndexScan(edges, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(edges)) {
    TransformCurve(mapMatrix, edge->curve);
    if (mirrored) edge->flags ^= kEdgeMirrored;
    edge->flags |= kEdgeAwaitsReinsertion;
  }
  map.flags |= kMapAwaitsReinsertion;
  TransformFillMatrices(map, m);
  return 0;
}

int ReinsertPendingEdges(PlanarMap& map) {
  if (!(map.flags & kMapAwaitsReinsertion)) return 0;
  int result = 0;
  Edge* setAside = UnlinkPendingEdges(map, result);
  // Vertices still sit where the index had them before the transform.
  FreeOrphanVertices(map);
  while (Edge* edge = setAside) {
    setAside = edge->link.next ? EdgeOfLink(edge->link.next) : nullptr;
    edge->link.next = nullptr;
    if (result != 0) {  // a pool ran out: the rest cannot go back in
      FreeEdgeRecord(edge);
      continue;
    }
    edge->flags &= ~kEdgeAwaitsReinsertion;
    if (edge->flags & kEdgeMirrored) {
      std::swap(edge->half[0].fill, edge->half[1].fill);
      edge->flags &= ~kEdgeMirrored;
    }
    result = InsertEdge(map, *edge, 0, kInsertLineWins | kInsertFillsWin);
  }
  if (result == 0) map.flags &= ~kMapAwaitsReinsertion;
  return result;
}

}  // namespace penmoor
