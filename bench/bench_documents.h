// Documents for the benchmarks: a page's root filled with the grid map,
// and where a program keeps its files.
#pragma once

#include <filesystem>
#include <new>
#include <string>

#include "bench/bench_maps.h"
#include "model/objects/pic_shape.h"

namespace penmoor {

#ifdef PENMOOR_BENCH_FILE_DIR
// A file in the program's folder of the build tree, made on first use.
inline std::filesystem::path BenchFile(const std::string& name) {
  const std::filesystem::path folder = PENMOOR_BENCH_FILE_DIR;
  std::filesystem::create_directories(folder);
  return folder / name;
}
#endif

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
