// Maps the planar benchmarks share: a grid of squares over one page area
// (10,000 twips square), so a larger map means a denser one, loaded edge
// by edge as a stored map is.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/edges.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline constexpr int32_t kGridExtent = 10000;      // twips, on the default page
inline constexpr Point kGridOrigin = {1000, 1000};  // twips
// A page holding the grid with its margin on every side.
inline constexpr Rect kGridPageBounds{0, kGridExtent + 2 * kGridOrigin.x, 0, kGridExtent + 2 * kGridOrigin.y};

// The largest grid with at most this many edges.
inline int CellsForEdges(int64_t edges) {
  int cells = static_cast<int>(std::sqrt(edges / 2.0));
  while (2 * cells * (cells + 1) > edges) --cells;
  return cells;
}

inline int32_t GridSpacing(int cells) { return kGridExtent / cells; }

struct GridStyles {
  uint16_t fillA;
  uint16_t fillB;
  uint16_t line;  // of every grid edge; 0 = none
};

// Initialises map and loads a checkerboard grid of cells x cells squares
// into it, the edit committed and the loops left unbuilt. lineWidth
// (twips, 0 = none) gives every grid edge a line, as a loaded drawing's
// edges have. 0 or -1.
inline int LoadGridMap(PlanarMap& map, int cells, int16_t lineWidth, GridStyles& styles) {
  if (InitPlanarMap(map, nullptr) != 0) return -1;
  styles.fillA = SolidFill(map, 0xFF00C0FF);
  styles.fillB = SolidFill(map, 0xFFFFC000);
  styles.line = lineWidth ? SolidLine(map, lineWidth, 0xFF000000) : 0;
  if (LinkGridEdges(map, cells, GridSpacing(cells), kGridOrigin, styles.fillA, styles.fillB) != 0)
    return -1;
  // Loading sets each edge's styles before anything reads them; nothing
  // is logged or re-indexed for it.
  if (styles.line) {
    for (Edge* e : MapEdges(map)) e->line = styles.line;
  }
  CommitEdit(map);
  return 0;
}

// LoadGridMap in place of a shape's map, which keeps reporting its edits
// to the shape for undo.
inline int ReloadGridMap(PlanarMap& map, int cells, int16_t lineWidth, GridStyles& styles) {
  const MapChangeCallback callback = map.changeCallback;
  void* const owner = map.callbackOwner;
  FreePlanarMapContents(map);
  const int result = LoadGridMap(map, cells, lineWidth, styles);
  map.changeCallback = callback;
  map.callbackOwner = owner;
  return result;
}

// Dense scribbles: random walks of straight pieces over the grid's page
// area, inserted with splitting until the map has at least edges edges
// (loops left unbuilt). The same seed draws the same map. 0 or -1.
inline int DrawScribbleMap(PlanarMap& map, int64_t edges, uint32_t seed) {
  constexpr int kPiecesPerScribble = 6;
  constexpr double kPieceLength = kGridExtent / 40.0;  // twips
  if (InitPlanarMap(map, nullptr) != 0) return -1;
  ++map.index.targetDepth;  // deepened as for a large loaded map
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> along(0.0, 1.0);
  auto inside = [](double v) { return std::clamp(v, 0.0, static_cast<double>(kGridExtent)); };
  Path path;
  while (map.edgeCount < edges) {
    Path::Clear(path);
    double x = along(gen) * kGridExtent;
    double y = along(gen) * kGridExtent;
    auto append = [&](bool first) {
      const Point p = {kGridOrigin.x + static_cast<int32_t>(x), kGridOrigin.y + static_cast<int32_t>(y)};
      return first ? Path::AppendPoint(path, p) : Path::AppendEntry(path, p, false);
    };
    if (append(true) != 0) return -1;
    for (int i = 0; i < kPiecesPerScribble; ++i) {
      const double angle = along(gen) * 2 * std::numbers::pi;
      x = inside(x + kPieceLength * std::cos(angle));
      y = inside(y + kPieceLength * std::sin(angle));
      if (append(false) != 0) return -1;
    }
    if (AddPathEdges(map, path, 0, 0, 0) != 0) return -1;
    CommitEdit(map);
  }
  return 0;
}

// The curves of a map, to load again edge by edge as a stored map is.
inline std::vector<Curve> MapCurves(const PlanarMap& map) {
  std::vector<Curve> curves;
  for (const Edge* e : MapEdges(map)) curves.push_back(e->curve);
  return curves;
}

// Initialises map and links the curves into it without crossing tests,
// the edit committed and the loops left unbuilt. 0 or -1.
inline int LoadCurves(PlanarMap& map, const std::vector<Curve>& curves) {
  constexpr size_t kDeepIndexEdges = 1200;  // as LinkGridEdges deepens a large map
  if (InitPlanarMap(map, nullptr) != 0) return -1;
  if (curves.size() > kDeepIndexEdges) ++map.index.targetDepth;
  for (const Curve& c : curves) {
    Edge* edge = nullptr;
    if (NewEdge(c, edge) != 0 || LinkEdge(map, *edge) != 0) return -1;
  }
  CommitEdit(map);
  return 0;
}

}  // namespace penmoor
