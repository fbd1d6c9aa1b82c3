// Documents for the benchmarks: a page's root filled with the grid map.
#pragma once

#include <new>

#include "bench/bench_maps.h"
#include "model/objects/pic_shape.h"

namespace penmoor {

// LoadGridMap starts the map afresh, which drops the shape's edit hook;
// the hook goes back so the root stays a proper shape.
inline void FillWithGrid(CPicShape& shape, int64_t edges, int16_t lineWidth) {
  const auto callback = shape.map.changeCallback;
  void* const owner = shape.map.callbackOwner;
  FreePlanarMapContents(shape.map);
  GridStyles styles;
  if (LoadGridMap(shape.map, CellsForEdges(edges), lineWidth, styles) != 0) throw std::bad_alloc();
  shape.map.changeCallback = callback;
  shape.map.callbackOwner = owner;
}

}  // namespace penmoor
