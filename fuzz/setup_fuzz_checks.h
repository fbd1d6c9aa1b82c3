// What the setup tools' fuzz targets share: a check that stops the run
// with its reason, and seeds given as texts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace penmoor {

inline void SetupRequire(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "setup fuzz: %s\n", what);
  std::abort();
}

inline std::vector<std::vector<uint8_t>> TextSeeds(const std::vector<std::string>& texts) {
  std::vector<std::vector<uint8_t>> seeds;
  for (const std::string& text : texts) seeds.emplace_back(text.begin(), text.end());
  return seeds;
}

}  // namespace penmoor
