// Maps the planar benchmarks share: a grid of squares over one page area
// (10,000 twips square), so a larger map means a denser one, loaded edge
// by edge as a stored map is.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/geometry/point.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline constexpr int32_t kGridExtent = 10000;      // twips, on the default page
inline constexpr Point kGridOrigin = {1000, 1000};  // twips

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

}  // namespace penmoor
