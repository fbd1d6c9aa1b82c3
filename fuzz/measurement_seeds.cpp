// Writes the seed corpus of the measurement fuzzer: a default unit byte,
// then a typed length, in each unit and spelling the parser knows.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seed_files.h"
#include "model/document/measurement_units.h"

int main(int argc, char** argv) {
  using namespace penmoor;
  const char* texts[] = {"12 pt", "12pt", "12 PTS", "1 inches", "1\"", "2.54 cm", "-0.7 in", "+.5 mm",
                         "  3 centimeter  ", "50.54 Millimeter", "1 2", "1.", "19.08", "12 furlongs"};
  std::vector<std::vector<uint8_t>> seeds;
  for (int32_t unit = 0; unit < kMeasurementUnitCount; ++unit) {
    for (const std::string text : texts) {
      seeds.push_back({static_cast<uint8_t>(unit)});
      seeds.back().insert(seeds.back().end(), text.begin(), text.end());
    }
  }
  return WriteSeedFiles(argc, argv, seeds);
}
