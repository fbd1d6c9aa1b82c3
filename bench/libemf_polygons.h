// libEMF drawing a list of filled polygons into an EMF file, for the
// export benchmark. Its headers bring Windows names of their own, so it
// lives in a file of its own behind plain types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

struct BenchPolygon {
  std::vector<int32_t> xy;  // x, y pairs, logical units
  uint32_t rgb;             // 0x00BBGGRR
};

// The frame is in 0.01 mm; false when libEMF failed.
bool WriteLibEmfPolygons(const std::string& path, const std::vector<BenchPolygon>& polygons, int32_t frameWidth,
                         int32_t frameHeight);

}  // namespace penmoor
