// Comparing a map with the map its stored form loads into: the writer
// follows face boundaries from whichever half it meets first, so edges
// may come back reversed (fills swapped) and in another order, and the
// tables hold equal entries under the styles' own equality.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/geometry/curve.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

// Every edge's state with its curve running from the smaller end, sorted.
inline std::vector<EdgeState> UndirectedEdgeStates(const PlanarMap& map) {
  std::vector<EdgeState> states = EdgeStates(map);
  for (EdgeState& s : states) {
    if (std::pair(s.curve.end.x, s.curve.end.y) < std::pair(s.curve.start.x, s.curve.start.y)) {
      Curve::Reverse(s.curve, s.curve);
      std::swap(s.fill0, s.fill1);
    }
  }
  std::sort(states.begin(), states.end());
  return states;
}

template <class Style>
bool SameStyleTable(const StyleTable<Style>& a, const StyleTable<Style>& b,
                    bool (*equal)(const Style&, const Style&)) {
  if (a.count != b.count) return false;
  for (uint16_t i = 0; i < a.count; ++i) {
    if (!equal(a.items[i], b.items[i])) return false;
  }
  return true;
}

inline bool SameStoredContent(const PlanarMap& a, const PlanarMap& b) {
  return SameStyleTable(a.fills, b.fills, FillStylesEqual) &&
         SameStyleTable(a.lines, b.lines, LineStylesEqual) &&
         UndirectedEdgeStates(a) == UndirectedEdgeStates(b);
}

}  // namespace penmoor
