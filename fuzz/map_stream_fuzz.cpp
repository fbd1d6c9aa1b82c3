// libFuzzer target for the planar-map stream. Any input either fails
// through the archive, leaving the map as InitPlanarMap made it, or loads
// a consistent map; a loaded map written and read again holds the same
// styles and edges, and writes the same bytes once more.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/planar/map_check.h"
#include "model/planar/map_stream.h"
#include "model/planar/planar_map.h"
#include "tests/support/memory_archive.h"
#include "tests/support/stored_map_compare.h"

namespace penmoor {
namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "map stream fuzz: %s\n", what);
  std::abort();
}

void RequireConsistent(const PlanarMap& map) {
  const std::string problem = CheckMapInvariants(map);
  Require(problem.empty(), problem.c_str());
}

bool IsAsInitialised(const PlanarMap& map) {
  return map.edgeCount == 0 && map.fills.count == 0 && map.lines.count == 0 &&
         map.fills.items == nullptr && map.lines.items == nullptr;
}

// 0 loaded, 1 refused by the archive, -1 out of memory.
int Load(PlanarMap& map, const uint8_t* data, std::size_t size) {
  MemoryArchive archive(data, size);
  try {
    return ReadPlanarMap(map, archive);
  } catch (const ArchiveFormatError&) {
    return 1;
  }
}

void CheckRoundTrip(PlanarMap& map) {
  MemoryArchive written;
  Require(WritePlanarMap(map, written) == 0, "writing a loaded map failed");
  PlanarMap again;
  if (InitPlanarMap(again, nullptr) != 0) return;
  const int result = Load(again, written.Bytes().data(), written.Bytes().size());
  Require(result != 1, "the stream of a loaded map was refused");
  if (result == 0) {
    RequireConsistent(again);
    Require(SameStoredContent(map, again), "a loaded map came back different");
    MemoryArchive rewritten;
    Require(WritePlanarMap(again, rewritten) == 0, "writing a reloaded map failed");
    Require(rewritten.Bytes() == written.Bytes(), "a reloaded map wrote other bytes");
  }
  FreePlanarMapContents(again);
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  PlanarMap map;
  if (InitPlanarMap(map, nullptr) != 0) return 0;
  const int result = Load(map, data, size);
  if (result == 1) Require(IsAsInitialised(map), "a refused stream left a half-built map");
  RequireConsistent(map);
  if (result == 0) CheckRoundTrip(map);
  FreePlanarMapContents(map);
  return 0;
}
