// Planar-map fixtures for the tests and the benchmarks: maps built from
// strokes written in the twips notation of geometry_notation.h or loaded
// as a grid, an undo recorder standing in for a shape, the map's records
// read back (edges, vertices, loops, faces and their areas, connected
// components), and seeded random strokes that print as the same notation.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {

// ---- Styles and building ------------------------------------------------

inline uint16_t SolidFill(PlanarMap& map, uint32_t colour) {
  FillStyle style{};
  style.kind = kFillSolid;
  style.colour = colour;
  return FindOrAddFillStyle(map, style);
}

inline uint16_t SolidLine(PlanarMap& map, int16_t widthTwips, uint32_t colour) {
  LineStyle style{};
  style.kind = kLineSolid;
  style.colour = colour;
  style.width = widthTwips;
  return FindOrAddLineStyle(map, style);
}

// The fills of a stroke's two sides: fill0 on the left of its drawing
// direction as seen on screen, fill1 on the right.
struct StrokeStyle {
  uint16_t line = 0;
  uint16_t fill0 = 0;
  uint16_t fill1 = 0;
};

// A stroke in the path notation (twips) inserted as the editor does.
inline int AddStroke(PlanarMap& map, const std::string& twipsPath, StrokeStyle style = {}) {
  Path path;
  ParsePath(twipsPath, path);
  return AddPathEdges(map, path, style.line, style.fill0, style.fill1);
}

// Closes the open edit the way a shape commits its change.
inline void CommitEdit(PlanarMap& map) {
  Rect oldArea;
  Rect newArea;
  EndMapEdit(map, oldArea, newArea);
}

// One curve in the curve notation (twips) put in through InsertEdge, its
// styles winning on coincidence as a new stroke's do.
inline int InsertTwipsEdge(PlanarMap& map, const std::string& twipsCurve, StrokeStyle style = {}) {
  Curve mapCurve;
  Curve::Shift(CurveOf(twipsCurve), kMapFracBits, mapCurve);
  Edge* edge = nullptr;
  if (NewEdge(mapCurve, edge) != 0) return -1;
  edge->line = style.line;
  edge->half[0].fill = style.fill0;
  edge->half[1].fill = style.fill1;
  return InsertEdge(map, *edge, 0, kInsertLineWins | kInsertFillsWin);
}

// A grid of cells x cells squares of spacing twips with its top left
// corner at origin, linked edge by edge as a stored map is loaded (no
// crossing tests): 2 * cells * (cells + 1) edges, the squares filled in a
// checkerboard of fillA and fillB. 0 or -1.
inline int LinkGridEdges(PlanarMap& map, int cells, int32_t spacing, Point origin,
                         uint16_t fillA, uint16_t fillB) {
  // Loading deepens the index of a large map before linking its edges.
  constexpr int kDeepIndexEdges = 1200;
  if (2 * cells * (cells + 1) > kDeepIndexEdges) ++map.index.targetDepth;
  auto fillOf = [&](int col, int row) -> uint16_t {
    if (col < 0 || row < 0 || col >= cells || row >= cells) return 0;
    return (col + row) % 2 ? fillA : fillB;
  };
  auto corner = [&](int col, int row) {
    return Point{TwipsToMapUnits(origin.x + col * spacing),
                 TwipsToMapUnits(origin.y + row * spacing)};
  };
  // Half 0 of a rightward edge has the square above on its left (y down),
  // half 0 of a downward edge the square to its right.
  auto link = [&](Point from, Point to, uint16_t fill0, uint16_t fill1) {
    Curve c;
    Curve::SetLine(from, to, c);
    Edge* edge = nullptr;
    if (NewEdge(c, edge) != 0) return -1;
    edge->half[0].fill = fill0;
    edge->half[1].fill = fill1;
    return LinkEdge(map, *edge);
  };
  for (int row = 0; row <= cells; ++row) {
    for (int col = 0; col <= cells; ++col) {
      if (col < cells &&
          link(corner(col, row), corner(col + 1, row), fillOf(col, row - 1), fillOf(col, row)))
        return -1;
      if (row < cells &&
          link(corner(col, row), corner(col, row + 1), fillOf(col, row), fillOf(col - 1, row)))
        return -1;
    }
  }
  return 0;
}

// Stands in for a shape's undo: every edit that opens on the map starts a
// change log from the change callback, as a shape records its undo step.
// Replaying the last log undoes (or redoes) the last edit as a new edit,
// whose own log is then the last: replaying again reverses it.
class UndoRecorder {
 public:
  explicit UndoRecorder(PlanarMap& map) : map_(map) {
    map.changeCallback = &UndoRecorder::EditOpened;
    map.callbackOwner = this;
  }
  ~UndoRecorder() {
    FreeLogs();
    map_.changeCallback = nullptr;
    map_.callbackOwner = nullptr;
  }
  UndoRecorder(const UndoRecorder&) = delete;
  UndoRecorder& operator=(const UndoRecorder&) = delete;

  const MapChangeLog& LastLog() const { return *logs_.back(); }

  // Replays the last log and commits the replay; 0 or -1.
  int ReplayLastLog() {
    MapChangeLog& log = *logs_.back();
    // A log started while a log is replayed records the opposite direction.
    replayDirection_ = static_cast<int16_t>(1 - log.direction);
    const int result = ReplayChangeLog(log);
    CommitEdit(map_);
    replayDirection_ = 0;
    return result;
  }

  void FreeLogs() {
    for (auto& log : logs_) FreeChangeLog(*log);
    logs_.clear();
  }

 private:
  static void EditOpened(void* owner) {
    auto& self = *static_cast<UndoRecorder*>(owner);
    auto log = std::make_unique<MapChangeLog>();
    StartChangeLog(*log, self.map_);
    log->direction = self.replayDirection_;
    self.logs_.push_back(std::move(log));
  }

  PlanarMap& map_;
  std::vector<std::unique_ptr<MapChangeLog>> logs_;
  int16_t replayDirection_ = 0;
};

// ---- Reading the map back ------------------------------------------------

inline std::vector<Edge*> MapEdges(const PlanarMap& map) {
  std::vector<Edge*> edges;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* e = NextEdge(scan)) edges.push_back(e);
  return edges;
}

// A closed square stroke in twips. Clockwise on the page its inside lies
// right of the drawing direction (fill1); counterclockwise, left (fill0).
inline std::string ClockwiseSquare(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  auto p = [](int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
  return p(x0, y0) + " " + p(x1, y0) + " " + p(x1, y1) + " " + p(x0, y1) + " " + p(x0, y0);
}
inline std::string CounterclockwiseSquare(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  auto p = [](int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
  return p(x0, y0) + " " + p(x0, y1) + " " + p(x1, y1) + " " + p(x1, y0) + " " + p(x0, y0);
}

inline Point MapPoint(int32_t xTwips, int32_t yTwips) {
  return {TwipsToMapUnits(xTwips), TwipsToMapUnits(yTwips)};
}

// The midpoint (t = 1/2) of an edge's curve in twips.
inline Point MidpointTwips(const Edge& edge) {
  Point m, twips;
  Curve::PointAt(edge.curve, kFixedHalf, m);
  Point::Shift(m, -kMapFracBits, twips);
  return twips;
}

// The edge whose midpoint lies within a twip of the point (twips).
inline Edge* EdgeWithMiddleAt(const PlanarMap& map, Point twips) {
  for (Edge* e : MapEdges(map)) {
    if (Point::NearlyEqual(MidpointTwips(*e), twips, 1)) return e;
  }
  return nullptr;
}

inline std::vector<Vertex*> MapVertices(const PlanarMap& map) {
  std::vector<Vertex*> vertices;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadVertexItems, nullptr);
  while (Vertex* v = NextVertex(scan)) vertices.push_back(v);
  return vertices;
}

inline int RingSize(const Vertex& v) {
  int n = 0;
  for (const HalfEdge* h = v.firstHalf; h != nullptr; h = h->next) ++n;
  return n;
}

// Every loop of the tree in walk order (loops are built first).
inline std::vector<Loop*> MapLoops(PlanarMap& map) {
  std::vector<Loop*> loops;
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return loops;
  while (Loop* loop = NextLoop(walk)) loops.push_back(loop);
  return loops;
}

inline bool IsOuter(const Loop& loop) { return (loop.flags & kLoopOuter) != 0; }

// Each outer loop encloses one bounded face.
inline int CountBoundedFaces(PlanarMap& map) {
  const std::vector<Loop*> loops = MapLoops(map);
  return static_cast<int>(std::count_if(loops.begin(), loops.end(),
                                        [](const Loop* l) { return IsOuter(*l); }));
}

// Signed area in square twips, positive for an outline that runs
// counterclockwise on screen (y down). Quadratic pieces are exact: the
// piece adds its chord's term plus two thirds of its control triangle.
inline double PathSignedArea(const Path& path) {
  double twice = 0;
  for (const Curve& c : CurvesOf(path)) {
    const double x0 = c.start.x, y0 = c.start.y, x2 = c.end.x, y2 = c.end.y;
    twice += x2 * y0 - x0 * y2;
    if (!c.isLine) {
      const double x1 = c.control.x, y1 = c.control.y;
      twice -= 2.0 / 3.0 * ((x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0));
    }
  }
  return twice / 2;
}

inline double LoopSignedArea(const Loop& loop) {
  Path path;
  AppendLoopToPath(loop, path);
  return PathSignedArea(path);
}

// A bounded face is an outer loop less its holes, the non-outer loops
// below it (a hole's loop runs clockwise, so its area comes out negative;
// lines inside the face have zero area).
inline double FaceArea(const Loop& outer) {
  double area = LoopSignedArea(outer);
  for (const Loop* child = outer.firstChild; child != nullptr; child = child->next) {
    if (!IsOuter(*child)) area += LoopSignedArea(*child);
  }
  return area;
}

// Areas of every bounded face in square twips, ascending.
inline std::vector<double> FaceAreas(PlanarMap& map) {
  std::vector<double> areas;
  for (const Loop* loop : MapLoops(map)) {
    if (IsOuter(*loop)) areas.push_back(FaceArea(*loop));
  }
  std::sort(areas.begin(), areas.end());
  return areas;
}

// Connected components of the vertices joined by edges (union-find).
inline int CountComponents(const PlanarMap& map) {
  const std::vector<Vertex*> vertices = MapVertices(map);
  std::unordered_map<const Vertex*, int> id;
  for (const Vertex* v : vertices) id.emplace(v, static_cast<int>(id.size()));
  std::vector<int> parent(vertices.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int i) {
    while (parent[i] != i) {
      parent[i] = parent[parent[i]];  // path halving
      i = parent[i];
    }
    return i;
  };
  int components = static_cast<int>(vertices.size());
  for (Edge* e : MapEdges(map)) {
    const int a = root(id.at(e->half[0].vertex));
    const int b = root(id.at(e->half[1].vertex));
    if (a != b) {
      parent[a] = b;
      --components;
    }
  }
  return components;
}

// What undo must bring back of an edge: its curve and styles.
struct EdgeState {
  Curve curve;
  uint16_t fill0;
  uint16_t fill1;
  uint16_t line;

  friend bool operator==(const EdgeState&, const EdgeState&) = default;
};

inline bool operator<(const EdgeState& a, const EdgeState& b) {
  auto key = [](const EdgeState& s) {
    return std::tuple(s.curve.start.x, s.curve.start.y, s.curve.control.x, s.curve.control.y,
                      s.curve.end.x, s.curve.end.y, s.curve.isLine, s.fill0, s.fill1, s.line);
  };
  return key(a) < key(b);
}

inline std::ostream& operator<<(std::ostream& os, const EdgeState& s) {
  return os << s.curve << " fills " << s.fill0 << "/" << s.fill1 << " line " << s.line;
}

// Every edge's state, sorted so that maps compare independent of order.
inline std::vector<EdgeState> EdgeStates(const PlanarMap& map) {
  std::vector<EdgeState> states;
  for (const Edge* e : MapEdges(map)) {
    states.push_back({e->curve, e->half[0].fill, e->half[1].fill, e->line});
  }
  std::sort(states.begin(), states.end());
  return states;
}

// ---- Seeded random strokes -----------------------------------------------

// Strokes in the path notation, the same for a seed on every platform
// (only mt19937's raw output is used; the distributions vary by library).
class StrokeGenerator {
 public:
  // Points fall on multiples of step twips within 0..extent.
  StrokeGenerator(uint32_t seed, int32_t extent, int32_t step)
      : gen_(seed), cells_(extent / step), step_(step) {}

  Point NextPoint() { return {Coordinate(), Coordinate()}; }

  // One to maxPieces pieces, each straight or curved at random.
  std::string NextStroke(int maxPieces) {
    std::string text = Format(NextPoint());
    const int pieces = 1 + static_cast<int>(gen_() % maxPieces);
    for (int i = 0; i < pieces; ++i) {
      if (gen_() % 2) text += " c " + Format(NextPoint());
      text += " " + Format(NextPoint());
    }
    return text;
  }

  static std::string Format(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

 private:
  int32_t Coordinate() { return static_cast<int32_t>(gen_() % (cells_ + 1)) * step_; }

  std::mt19937 gen_;
  int32_t cells_;
  int32_t step_;
};

}  // namespace penmoor
