#include "editing/commands/refit_chains.h"

#include <algorithm>
#include <vector>

#include "editing/tools/snap_entry.h"
#include "model/geometry/path.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/shape_recognize.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"

namespace penmoor {

namespace {

// Flattening keeps within 2 twips of the curves.
constexpr int32_t kFlattenDeviation = 2;

// Half-edges leaving the vertex, counted up to three.
int Degree(const Vertex& vertex) {
  int n = 0;
  for (const HalfEdge* h = vertex.firstHalf; h != nullptr && n < 3; h = h->next) ++n;
  return n;
}

// At a vertex of degree two, the half-edge leaving it other than h.
HalfEdge* OtherHalf(const Vertex& vertex, const HalfEdge* h) {
  HalfEdge* first = vertex.firstHalf;
  return first != h ? first : first->next;
}

uint16_t LineIndex(const Edge& edge) { return edge.line & kStyleIndexMask; }

std::vector<Edge*> SelectedEdges(PlanarMap& map) {
  std::vector<Edge*> edges;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (EdgeHasSelection(*edge)) edges.push_back(edge);
  }
  return edges;
}

int32_t TwipLength(const HalfEdge& half) {
  Curve curve;
  GetHalfEdgeCurve(half, curve);
  Curve twips;
  Curve::Shift(curve, -kMapFracBits, twips);
  return Curve::Length(twips);
}

// One chain: its half-edges in walking order, and what refitting needs
// of its ends, read before any chain's edges leave the map.
struct Chain {
  std::vector<HalfEdge*> halves;
  Point start{};  // map units
  Point end{};
  bool standalone = false;
};

// The chain through edge, marked with stamp so that it is found once.
Chain FindChain(Edge& edge, int32_t stamp) {
  const uint16_t line = LineIndex(edge);
  // Unselected lines are never refitted: a chain stops where the
  // selection does.
  auto sameLine = [line](const HalfEdge* h) {
    const Edge& e = *EdgeOf(const_cast<HalfEdge*>(h));
    return LineIndex(e) == line && EdgeHasSelection(e);
  };
  // Back to the start: the half-edge the walk begins with.
  HalfEdge* start = &edge.half[0];
  bool closed = false;
  for (;;) {
    const Vertex& at = *start->vertex;
    if (Degree(at) != 2) break;
    HalfEdge* before = OtherHalf(at, start);
    if (!sameLine(before)) break;
    if (EdgeOf(before) == &edge) {
      closed = true;
      break;
    }
    start = Twin(before);
  }
  Chain chain;
  for (HalfEdge* h = start;;) {
    chain.halves.push_back(h);
    EdgeOf(h)->half[0].visit = stamp;
    const Vertex& end = *Twin(h)->vertex;
    if (&end == start->vertex) {
      closed = Degree(end) == 2;
      break;
    }
    if (Degree(end) != 2) break;
    HalfEdge* next = OtherHalf(end, Twin(h));
    if (!sameLine(next) || EdgeOf(next)->half[0].visit == stamp) break;
    h = next;
  }
  const Vertex& first = *chain.halves.front()->vertex;
  const Vertex& last = *Twin(chain.halves.back())->vertex;
  chain.start = first.point;
  chain.end = last.point;
  chain.standalone = closed || (Degree(first) == 1 && Degree(last) == 1);
  return chain;
}

int AppendChain(const Chain& chain, Path& path) {
  for (const HalfEdge* h : chain.halves) {
    Curve curve;
    GetHalfEdgeCurve(*h, curve);
    Curve twips;
    Curve::Shift(curve, -kMapFracBits, twips);
    if (Path::AppendCurve(path, twips) != 0) return -1;
  }
  return 0;
}

// The chain's points as a clean closed shape or arc, or else fitted.
int FitChain(const PointBuffer& points, bool standalone, const RefitParams& params, int32_t unitsPerHundredth,
             int32_t unitsPerPixel, Path& out) {
  Path::Clear(out);
  if (standalone) {
    Rect rect;
    if (const int kind = RecognizeClosedShape(points, rect, params.shape, unitsPerHundredth); kind != kShapeNone) {
      Rect bounds;
      PointBuffer::GetBounds(points, bounds);
      const int64_t side = std::min(int64_t{bounds.xmax} - bounds.xmin, int64_t{bounds.ymax} - bounds.ymin);
      SquareRectangle(rect, ScaleTolerance(params.shape, unitsPerHundredth, side));
      return MakeShapePath(out, kind, rect);
    }
  }
  ArcMatch arc;
  if (RecognizeArc(points, arc, params.shape, unitsPerHundredth)) return MakeArcPath(out, arc);
  return FitStrokeToPath(out, params.fit, unitsPerHundredth, unitsPerPixel, points);
}

// A chain that is not standalone keeps its ends exactly (map units).
int PinEnds(Path& path, const Point& start, const Point& end) {
  if (path.count == 0 && Path::AppendPoint(path, start) != 0) return -1;
  if (path.count < 2 && Path::AppendEntry(path, end, false) != 0) return -1;
  path.entries[0].x = start.x;
  path.entries[0].y = start.y;
  PathEntry& last = path.entries[path.count - 1];
  last.x = end.x;
  last.y = end.y;
  return 0;
}

// The styles the new edges of a chain take: those of the edge it was
// found at, the fills turned to the walk's direction through that edge.
struct ChainStyles {
  uint16_t line;
  uint16_t left;   // the walk's first side
  uint16_t right;
};

ChainStyles StylesOf(const Chain& chain, const Edge& found) {
  const bool reversed = std::find(chain.halves.begin(), chain.halves.end(), &found.half[1]) != chain.halves.end();
  const uint16_t first = found.half[0].fill;
  const uint16_t second = found.half[1].fill;
  return {found.line, reversed ? second : first, reversed ? first : second};
}

// Each curve of the path (map units) as a new edge, not yet inserted.
int NewChainEdges(const Path& path, const ChainStyles& styles, std::vector<Edge*>& out) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve curve;
  while (PathCurveIterator::Next(it, curve)) {
    Edge* edge = nullptr;
    if (NewEdge(curve, edge) != 0) return -1;
    edge->line = styles.line;
    edge->half[0].fill = styles.left;
    edge->half[1].fill = styles.right;
    out.push_back(edge);
  }
  return 0;
}

// Refits one chain into new edges and deletes its old ones.
int RefitChain(PlanarMap& map, const Chain& chain, const Edge& foundAt, const RefitParams& params,
               int32_t unitsPerHundredth, int32_t unitsPerPixel, std::vector<Edge*>& made) {
  const ChainStyles styles = StylesOf(chain, foundAt);
  Path path;
  PointBuffer points;
  if (AppendChain(chain, path) != 0 ||
      Path::Flatten(path, kFlattenDeviation, params.fit.maxGap / 4, nullptr, points) != 0) {
    return -1;
  }
  for (HalfEdge* h : chain.halves) {
    if (DeleteEdge(map, *EdgeOf(h)) != 0) return -1;
  }
  Path fitted;
  if (FitChain(points, chain.standalone, params, unitsPerHundredth, unitsPerPixel, fitted) != 0) return -1;
  Path::Shift(fitted, kMapFracBits);
  if (!chain.standalone && PinEnds(fitted, chain.start, chain.end) != 0) return -1;
  return NewChainEdges(fitted, styles, made);
}

}  // namespace

int DeleteShortSelectedChains(PlanarMap& map, int32_t length) {
  if (length <= 0) return 0;
  const int32_t stamp = NextVisitStamp();
  std::vector<Edge*> doomed;
  for (Edge* edge : SelectedEdges(map)) {
    for (HalfEdge& from : edge->half) {
      if (Degree(*from.vertex) != 1 || edge->half[0].visit == stamp) continue;
      std::vector<Edge*> chain;
      int64_t sum = 0;
      bool keep = false;
      for (HalfEdge* h = &from;;) {
        Edge* e = EdgeOf(h);
        if (!EdgeHasSelection(*e)) {
          keep = true;
          break;
        }
        chain.push_back(e);
        sum += TwipLength(*h);
        if (sum > length) {
          keep = true;
          break;
        }
        const Vertex& end = *Twin(h)->vertex;
        if (Degree(end) != 2) break;
        h = OtherHalf(end, Twin(h));
        if (EdgeOf(h) == edge) break;
      }
      if (keep) continue;
      for (Edge* e : chain) {
        if (e->half[0].visit == stamp) continue;
        e->half[0].visit = stamp;
        doomed.push_back(e);
      }
    }
  }
  for (Edge* e : doomed) {
    if (DeleteEdge(map, *e) != 0) return -1;
  }
  return 0;
}

int RefitSelectedChains(PlanarMap& map, const RefitParams& params, int32_t unitsPerHundredth,
                        int32_t unitsPerPixel) {
  const int32_t stamp = NextVisitStamp();
  std::vector<Chain> chains;
  std::vector<Edge*> foundAt;
  for (Edge* edge : SelectedEdges(map)) {
    if (edge->half[0].visit == stamp) continue;
    chains.push_back(FindChain(*edge, stamp));
    foundAt.push_back(edge);
  }
  std::vector<Edge*> made;
  for (size_t i = 0; i < chains.size(); ++i) {
    if (RefitChain(map, chains[i], *foundAt[i], params, unitsPerHundredth, unitsPerPixel, made) != 0) {
      for (Edge* e : made) FreeEdgeRecord(e);
      return -1;
    }
  }
  const int32_t batch = NextVisitStamp();
  for (size_t i = 0; i < made.size(); ++i) {
    // The map takes each edge, also on failure; the rest are freed here.
    if (InsertEdge(map, *made[i], batch, kInsertLineWins | kInsertFillsWin) != 0) {
      for (size_t j = i + 1; j < made.size(); ++j) FreeEdgeRecord(made[j]);
      return -1;
    }
  }
  return 0;
}

}  // namespace penmoor
