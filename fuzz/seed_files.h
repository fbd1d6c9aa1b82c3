// Writing a seed corpus: the seed writers take the output folder as their
// one argument and write seed-0, seed-1, ... into it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace penmoor {

// Writes every seed; 0, or 1 with a message when a file could not be
// written, 2 for a wrong command line.
inline int WriteSeedFiles(int argc, char** argv, const std::vector<std::vector<uint8_t>>& seeds) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(i);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace penmoor
