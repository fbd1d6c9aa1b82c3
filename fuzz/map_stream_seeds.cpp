// Writes the seed corpus of the map-stream fuzzer into the folder given
// on the command line: a few small maps through the stream writer, so no
// opaque binaries live in the tree and the seeds follow the format.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seed_files.h"
#include "model/planar/map_stream.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/memory_archive.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlack = 0xFF000000;

using MapBuilder = void (*)(PlanarMap& map);

void Empty(PlanarMap&) {}

void FilledSquare(PlanarMap& map) {
  AddStroke(map, "0,0 100,0 100,100 0,100 0,0",
            {SolidLine(map, 20, kBlack), SolidFill(map, kRed), 0});
}

// Curves, every point encoding and selected styles.
void CurvesAndJumps(PlanarMap& map) {
  const uint16_t line = SolidLine(map, 40, kBlack) | kStyleSelectedBit;
  AddStroke(map, "0,0 c 100,-80 200,0 328,0 20000,1", {line, SolidFill(map, kRed), 0});
  AddStroke(map, "0,-50 200,50", {});
}

// Long style records: a gradient fill and a dashed line without dashes.
void LongStyles(PlanarMap& map) {
  FillStyle gradient{};
  gradient.kind = kFillRadialGradient;
  gradient.colour = kRed;
  gradient.secondColour = kBlack;
  gradient.matrix = {0x10000, 0, 0, 0x10000, 100, 200};
  LineStyle dashed{};
  dashed.kind = kLineDashed;
  dashed.colour = kBlack;
  dashed.width = 10;
  dashed.params[1] = 30;
  AddStroke(map, "0,0 100,0 50,80 0,0",
            {FindOrAddLineStyle(map, dashed), FindOrAddFillStyle(map, gradient), 0});
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  const MapBuilder builders[] = {Empty, FilledSquare, CurvesAndJumps, LongStyles};
  std::vector<std::vector<uint8_t>> seeds;
  for (MapBuilder build : builders) {
    PlanarMap map;
    if (InitPlanarMap(map, nullptr) != 0) return 1;
    build(map);
    CommitEdit(map);
    MemoryArchive archive;
    WritePlanarMap(map, archive);
    seeds.push_back(archive.Bytes());
  }
  return WriteSeedFiles(argc, argv, seeds);
}
